/*
 * Keeps a switch's state, its stored value and its look together. Start takes the state from the
 * store and snaps the look to it. Toggle flips and stores the state at once, then starts a
 * sequence in which the look catches up over several frames.
 */
#include "game/shell/ToggleSwitchController.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

void ToggleSwitchController::Start() {
    engine::Behaviour::Start();
    engine::PrefsStore& store = engine::Prefs::Store();
    if (store.HasKey(Ison)) {
        isOn = store.GetInt(Ison, 0) == 1;
    } else {
        store.SetInt(Ison, isOn ? 1 : 0);
    }
    Snap();
}

void ToggleSwitchController::Snap() {
    if (handle) {
        handle->SetAnchoredPosition(isOn ? handleOnPosition : handleOffPosition);
    }
    const engine::Color colour = isOn ? onColor : offColor;
    if (backgroundImage) {
        backgroundImage->color = colour;
    }
    if (PM) {
        PM->color = colour;
    }
}

void ToggleSwitchController::Toggle() {
    isOn = !isOn;
    engine::Prefs::Store().SetInt(Ison, isOn ? 1 : 0);
    onValueChanged.Invoke(isOn);
    // A slide still under way would pull the knob towards the old side, so it is stopped before
    // the new one starts.
    animation_.Stop();
    animation_ = StartSequence(Animate());
}

engine::Sequence ToggleSwitchController::Animate() {
    isAnimating = true;
    const engine::Vector2 target = isOn ? handleOnPosition : handleOffPosition;
    const engine::Color colour = isOn ? onColor : offColor;
    // Each step covers a share of what is left and may never quite arrive, so Snap finishes the
    // last bit.
    while (handle && engine::Distance(handle->anchoredPosition(), target) > kSnapDistance) {
        // At 10 per second, a frame of 0.02 s covers 0.2 of the remaining way; one of 0.5 s is
        // clamped to 1 and does not overshoot.
        const float step = engine::Mathf::Clamp01(engine::Time::deltaTime() * lerpSpeed);
        handle->SetAnchoredPosition(engine::Lerp(handle->anchoredPosition(), target, step));
        if (backgroundImage) {
            backgroundImage->color = engine::Lerp(backgroundImage->color, colour, step);
            if (PM) {
                PM->color = backgroundImage->color;
            }
        }
        co_await engine::NextFrame();
    }
    Snap();
    isAnimating = false;
}

}  // namespace game
