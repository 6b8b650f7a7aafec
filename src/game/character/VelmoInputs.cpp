/*
 * Turns input action events and per-frame mouse movement into the values the walking code reads.
 * Move, jump and sprint arrive through callbacks that are registered on enable and removed on
 * disable. Look is polled in Update, which also eases X and Y towards move and sets the cursor
 * lock.
 */
#include "game/character/VelmoInputs.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/PlayerInput.h"
#include "engine/math/Mathf.h"

namespace game {

void VelmoInputs::Awake() {
    engine::Behaviour::Awake();
    // A Box assigned beforehand wins over the animator on the same object.
    if (!Box) {
        Box = GetComponent<engine::Animator>();
    }
    input_ = GetComponent<engine::PlayerInput>();
}

void VelmoInputs::OnEnable() {
    engine::Behaviour::OnEnable();
    if (engine::PlayerInput* input = input_.get()) {
        Subscribe(*input);
    }
}

void VelmoInputs::OnDisable() {
    // The callbacks capture this, so they go first; clearing the values afterwards keeps a held
    // key from acting on after the disable.
    Unsubscribe();
    move = engine::Vector2(0.0f);
    look = engine::Vector2(0.0f);
    jump = false;
    sprint = false;
    engine::Input::SetCursorLocked(false);
    engine::Behaviour::OnDisable();
}

void VelmoInputs::Subscribe(engine::PlayerInput& input) {
    moveHandle_ = input.move.changed.Add([this](engine::Vector2 value) { MoveInput(value); });
    // A press is kept until the walking consumes it: a tap between two physics steps still jumps.
    jumpHandle_ = input.jump.changed.Add([this](engine::Vector2 value) {
        if (value.x > 0.5f) {
            JumpInput(true);
        }
    });
    sprintHandle_ =
        input.sprint.changed.Add([this](engine::Vector2 value) { SprintInput(value.x > 0.5f); });
}

void VelmoInputs::Unsubscribe() {
    if (engine::PlayerInput* input = input_.get()) {
        input->move.changed.Remove(moveHandle_);
        input->jump.changed.Remove(jumpHandle_);
        input->sprint.changed.Remove(sprintHandle_);
    }
}

void VelmoInputs::SprintInput(bool newSprintState) {
    if (Box && Box->GetBool("Agachar")) {
        return;
    }
    sprint = newSprintState;
}

void VelmoInputs::Update() {
    const float dt = engine::Time::deltaTime();
    // With Tempo 5 and a 0.02 s frame, X covers a tenth of what is left, so 0 goes to 0.1 for a
    // full push. The clamp keeps a long frame from overshooting move.
    X += (move.x - X) * engine::Mathf::Clamp01(Tempo * dt);
    Y += (move.y - Y) * engine::Mathf::Clamp01(Tempo * dt);
    if (const engine::PlayerInput* input = input_.get()) {
        ReadLook(*input);
    }
    UpdateCursor();
}

// The action gives pixels of this frame; the look turns at a rate, so that
// the locomotion's per-frame step gives back the pixels' worth of degrees.
void VelmoInputs::ReadLook(const engine::PlayerInput& input) {
    if (!cursorInputForLook) {
        return;
    }
    const float dt = engine::Time::deltaTime();
    const engine::Vector2 pixels = input.look.ReadValue();
    // Ten pixels in a 0.02 s frame give 10 * 0.15 / 0.02 = 75 degrees per second, which is 1.5
    // degrees over that frame. A stopped clock would divide by zero, so it gives no turn.
    look = dt > 0.0f ? engine::Vector2(pixels.x, -pixels.y) * (kDegreesPerPixel / dt)
                     : engine::Vector2(0.0f);
}

void VelmoInputs::UpdateCursor() const {
    engine::Input::SetCursorLocked(cursorLocked && engine::Time::timeScale() > 0.0f);
}

}  // namespace game
