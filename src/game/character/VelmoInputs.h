#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace engine {
class Animator;
class PlayerInput;
}  // namespace engine

namespace game {

// The walking character's input values: move, look, jump and sprint, taken
// from the character's input actions (or set by on-screen controls), and the
// smoothed move components the animator's first-person blend reads. While the
// character is played the cursor is locked for mouse look; a paused game (the
// pause menu, photo mode) frees it.
class VelmoInputs : public engine::Behaviour {
public:
    // Mouse look: degrees of turn per pixel of mouse movement.
    static constexpr float kDegreesPerPixel = 0.15f;

    engine::Vector2 move{0.0f};
    // Degrees per second of yaw (x) and pitch (y, positive looks down).
    engine::Vector2 look{0.0f};
    bool jump = false;
    bool sprint = false;
    engine::Ref<engine::Animator> Box;
    float X = 0.0f;
    float Y = 0.0f;
    float Tempo = 5.0f;
    bool analogMovement = false;
    bool cursorLocked = true;
    bool cursorInputForLook = true;

    void MoveInput(engine::Vector2 newMoveDirection) { move = newMoveDirection; }
    void LookInput(engine::Vector2 newLookDirection) { look = newLookDirection; }
    void JumpInput(bool newJumpState) { jump = newJumpState; }
    // Ignored while crouched.
    void SprintInput(bool newSprintState);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Subscribe(engine::PlayerInput& input);
    void Unsubscribe();
    void ReadLook(const engine::PlayerInput& input);
    void UpdateCursor() const;

    engine::Ref<engine::PlayerInput> input_;
    engine::EventHandle moveHandle_{};
    engine::EventHandle jumpHandle_{};
    engine::EventHandle sprintHandle_{};
};

}  // namespace game
