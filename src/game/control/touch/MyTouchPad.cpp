/*
 * Turns the drag of one finger into look deltas sent through joystickOutputEvent. A press claims
 * the pad by storing its pointer id, drags carrying that id report scaled movement, and lifting or
 * disabling frees the pad. Update runs a rest timer beside these handlers: movement past the
 * threshold resets it, and once it runs out zero is reported instead.
 */
#include "game/control/touch/MyTouchPad.h"

#include "game/character/IKPerson.h"
#include "game/character/Intermediary.h"
#include "game/character/ThirdPersonController.h"
#include "game/shell/PrefsKeys.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/store/Prefs.h"

#include <cmath>

namespace game {

void MyTouchPad::Start() {
    engine::Behaviour::Start();
    engine::PrefsStore& store = engine::Prefs::Store();
    if (!store.HasKey(PrefsKeys::LookSensitivity)) {
        store.SetFloat(PrefsKeys::LookSensitivity, kDefaultSensitivity);
    }
    const float stored = store.GetFloat(PrefsKeys::LookSensitivity, kDefaultSensitivity);
    // Zero is in range and stops the turning; NaN and infinity are refused like a negative value.
    if (std::isfinite(stored) && stored >= 0.0f && stored <= kMaxSensitivity) {
        sensibilidade = stored;
    } else {
        engine::Log::Warning("look pad: stored sensitivity {} is out of range; {} is used", stored,
                             kDefaultSensitivity);
        sensibilidade = kDefaultSensitivity;
    }
}

void MyTouchPad::SetLocomotionScreen(bool touched) const {
    const game::Intermediary* mediator = Intermediary.get();
    if (mediator != nullptr && mediator->ThirdPersonController) {
        mediator->ThirdPersonController->Screen = touched;
    }
}

void MyTouchPad::OnPointerDown(engine::PointerEventData& data) {
    // An id of -1 means no finger holds the pad; while one does, further presses are ignored.
    if (id != -1) {
        return;
    }
    i = true;
    const game::Intermediary* mediator = Intermediary.get();
    isRotatingWithMouse =
        mediator != nullptr && mediator->IKPerson && mediator->IKPerson->OnVehicle;
    ii = true;
    id = data.pointerId;
    data.useDragThreshold = false;
    // The id must be stored before this call, since OnDrag drops pointers that do not match it.
    OnDrag(data);
    SetLocomotionScreen(true);
}

void MyTouchPad::OnDrag(engine::PointerEventData& data) {
    if (data.pointerId != id) {
        return;
    }
    OutputVector = {data.delta.x, -data.delta.y};
    if (std::fabs(OutputVector.x) > thresholdT || std::fabs(OutputVector.y) > thresholdT) {
        timer = 0.0f;
        isStable = false;
    }
    // With sensitivity 12, a drag of (3, 4) pixels reports (36, -48).
    Report(isStable ? engine::Vector2(0.0f) : sensibilidade * OutputVector);
}

void MyTouchPad::OnEndDrag(engine::PointerEventData&) {
    engine::Log::Info("OnDrag stopped being called");
    Report(engine::Vector2(0.0f));
}

void MyTouchPad::OnPointerUp(engine::PointerEventData& data) {
    if (data.pointerId == id) {
        Lift();
    }
}

void MyTouchPad::OnDisable() {
    if (id != -1) {
        Lift();
    }
    engine::Behaviour::OnDisable();
}

void MyTouchPad::Lift() {
    SetLocomotionScreen(false);
    isRotatingWithMouse = i = ii = false;
    id = -1;
    OutputVector = engine::Vector2(0.0f);
    Report(engine::Vector2(0.0f));
}

// A finger counts as resting once it has not moved for `stableTimeT`: the
// time runs from its last movement, not from the last change of movement, so
// a steady swipe keeps turning.
void MyTouchPad::Update() {
    lastVector = OutputVector;
    // With stableTimeT at 0.1 and frames of 0.04 s, the third Update after the last movement
    // reaches 0.12 and marks the finger as resting.
    timer += engine::Time::deltaTime();
    if (timer >= stableTimeT) {
        isStable = true;
    }
    if (isStable && id != -1) {
        // A resting finger: the camera stops.
        Report(engine::Vector2(0.0f));
        OutputVector = engine::Vector2(0.0f);
    }
}

}  // namespace game
