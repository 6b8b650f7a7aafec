/*
 * Passes the touch panel's moves, looks, jumps and sprints to the bound character input, and
 * switches that input between fingers and mouse. Binding, enabling and disabling all go through
 * TakeInput, which sets the cursor flags and, on hiding, zeroes movement, look and sprint. With no
 * input bound the Virtual calls do nothing. Load is separate: it lays out the controls from the
 * preferences store, replacing unusable values with defaults.
 */
#include "game/control/touch/UICanvasControllerInput.h"

#include "game/character/VelmoInputs.h"
#include "game/shell/PrefsKeys.h"

#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace game {

namespace {

// A stored placement far off any screen or not a number is not used.
constexpr float kMaxStoredPosition = 100000.0f;
constexpr float kMaxStoredScale = 100.0f;

// The limit bounds the magnitude and is itself accepted: with limit 100, a stored -100 is kept and
// 250 gives the fallback. Not-a-number needs its own test because it compares false with the
// limit.
float StoredFloat(const std::string& key, float fallback, float limit) {
    const float value = engine::Prefs::Store().GetFloat(key, fallback);
    if (!std::isfinite(value) || std::fabs(value) > limit) {
        engine::Log::Warning("on-foot panel: stored {} = {} is out of range; {} is used", key,
                             value, fallback);
        return fallback;
    }
    return value;
}

}  // namespace

void UICanvasControllerInput::Bind(game::VelmoInputs* inputs) {
    if (inputs == velmoInputs.get()) {
        return;
    }
    // The old input is released while it is still bound; after the assignment nothing here could
    // reach it to stop its movement.
    TakeInput(false);
    velmoInputs = inputs;
    TakeInput(isActiveAndEnabled());
}

void UICanvasControllerInput::OnEnable() {
    engine::Behaviour::OnEnable();
    TakeInput(true);
}

void UICanvasControllerInput::OnDisable() {
    TakeInput(false);
    engine::Behaviour::OnDisable();
}

void UICanvasControllerInput::TakeInput(bool panelShown) {
    game::VelmoInputs* inputs = velmoInputs.get();
    if (inputs == nullptr) {
        return;
    }
    inputs->cursorInputForLook = !panelShown;
    inputs->cursorLocked = !panelShown;
    if (!panelShown) {
        inputs->MoveInput(engine::Vector2(0.0f));
        inputs->LookInput(engine::Vector2(0.0f));
        inputs->SprintInput(false);
    }
}

void UICanvasControllerInput::VirtualMoveInput(engine::Vector2 virtualMoveDirection) {
    if (game::VelmoInputs* inputs = velmoInputs.get()) {
        inputs->MoveInput(virtualMoveDirection);
    }
}

void UICanvasControllerInput::VirtualLookInput(engine::Vector2 virtualLookDirection) {
    if (game::VelmoInputs* inputs = velmoInputs.get()) {
        inputs->LookInput(virtualLookDirection);
    }
}

void UICanvasControllerInput::VirtualJumpInput(bool virtualJumpState) {
    if (game::VelmoInputs* inputs = velmoInputs.get()) {
        inputs->JumpInput(virtualJumpState);
    }
}

void UICanvasControllerInput::VirtualSprintInput(bool virtualSprintState) {
    if (game::VelmoInputs* inputs = velmoInputs.get()) {
        inputs->SprintInput(virtualSprintState);
    }
}

void UICanvasControllerInput::Load() {
    for (size_t index = 0; index < RectTransform.size(); ++index) {
        engine::RectTransform* control = RectTransform[index].get();
        if (control == nullptr) {
            continue;
        }
        // The place in the list picks the keys, so an empty slot is skipped but still uses up its
        // index. Reordering the list would give controls each other's stored places.
        const int i = static_cast<int>(index);
        control->SetAnchoredPosition(
            {StoredFloat(PrefsKeys::PanelPositionX(i), 0.0f, kMaxStoredPosition),
             StoredFloat(PrefsKeys::PanelPositionY(i), 0.0f, kMaxStoredPosition)});
        const engine::Vector3 scale = control->localScale();
        control->SetLocalScale({StoredFloat(PrefsKeys::PanelScaleX(i), 1.0f, kMaxStoredScale),
                                StoredFloat(PrefsKeys::PanelScaleY(i), 1.0f, kMaxStoredScale),
                                scale.z});
    }
}

// Linear and unclamped: Map(5, 0, 10, 0, 1) gives 0.5 and Map(15, 0, 10, 0, 1) gives 1.5. An input
// range of no width returns minDestino instead of dividing by zero.
float UICanvasControllerInput::Map(float valorOriginal, float minOriginal, float maxOriginal,
                                   float minDestino, float maxDestino) {
    if (maxOriginal == minOriginal) {
        return minDestino;
    }
    return (valorOriginal - minOriginal) * (maxDestino - minDestino) / (maxOriginal - minOriginal) +
           minDestino;
}

}  // namespace game
