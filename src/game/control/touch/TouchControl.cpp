/*
 * Picks a gesture each frame from the number of touches: one drags, two pinch, none leaves the
 * image to the mouse, and three or more do nothing. The gestures end in Move or SetScale, which
 * write to the rectangle. The last pinch distance and mouse position carry over between frames, so
 * each step applies only the change since the previous one.
 */
#include "game/control/touch/TouchControl.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace game {

namespace {

using engine::Input;
using engine::TouchPhase;
using engine::Vector2;

// Fingers closer than this (pixels) give no usable pinch ratio.
constexpr float kMinPinchDistance = 1.0f;

}  // namespace

void TouchControl::Awake() {
    engine::Behaviour::Awake();
    // A rectangle set beforehand is kept; otherwise the object's own is used, and if it has none
    // Update does nothing.
    if (!rectTransform) {
        rectTransform = dynamic_cast<engine::RectTransform*>(&transform());
    }
}

void TouchControl::Update() {
    engine::Behaviour::Update();
    if (!rectTransform) {
        return;
    }
    if (Input::touchCount() == 1) {
        OneFinger();
    } else if (Input::touchCount() == 2) {
        TwoFingers();
    } else if (Input::touchCount() == 0) {
        Mouse();
    }
}

void TouchControl::OneFinger() {
    const engine::Touch touch = Input::GetTouch(0);
    if (touch.phase == TouchPhase::Began) {
        touchStartPos = touch.position;
        touchStartTime = engine::Time::time();
    } else if (touch.phase == TouchPhase::Moved) {
        Move(touch.deltaPosition);
    } else if (touch.phase == TouchPhase::Ended) {
        touchEndPos = touch.position;
        touchEndTime = engine::Time::time();
    }
}

// The scale follows the change of the fingers' distance: spreading them
// enlarges the image and pinching them together shrinks it.
void TouchControl::TwoFingers() {
    const engine::Touch first = Input::GetTouch(0);
    const engine::Touch second = Input::GetTouch(1);
    const float distance = engine::Distance(first.position, second.position);
    // A new finger starts a fresh distance; without this the first ratio would compare against an
    // earlier pinch.
    if (first.phase == TouchPhase::Began || second.phase == TouchPhase::Began) {
        touchStartPos = (first.position + second.position) * 0.5f;
        touchStartTime = engine::Time::time();
        pinchDistance_ = distance;
        return;
    }
    if (first.phase != TouchPhase::Moved && second.phase != TouchPhase::Moved) {
        return;
    }
    if (pinchDistance_ >= kMinPinchDistance && distance >= kMinPinchDistance) {
        // At scale 2, fingers going from 200 to 220 pixels apart give 2 * 220 / 200 = 2.2.
        // SetScale writes x and y alike, so x stands for both.
        SetScale(rectTransform->localScale().x * distance / pinchDistance_);
    }
    // The distance is stored even when the scale was left alone, so the next ratio covers one step
    // only.
    pinchDistance_ = distance;
}

// The held mouse drags by its movement of the frame (the start point only
// marks where the drag began).
void TouchControl::Mouse() {
    const Vector2 mouse = Input::mousePosition();
    if (Input::GetMouseButtonDown(0)) {
        touchStartPos = mouse;
        touchStartTime = engine::Time::time();
    } else if (Input::GetMouseButton(0)) {
        Move(mouse - lastMouse_);
    }
    // Stored with or without a button held, so a drag's first step does not include the way the
    // mouse came before it.
    lastMouse_ = mouse;
    const float scroll = Input::mouseScrollDelta().y;
    if (scroll != 0.0f) {
        // The wheel adds to the scale where a pinch multiplies it: at sensitivity 0.1, one unit of
        // scroll takes 2 to 2.1.
        SetScale(rectTransform->localScale().x + scroll * sensitivityScale);
    }
}

void TouchControl::Move(Vector2 screenDelta) {
    rectTransform->SetAnchoredPosition(rectTransform->anchoredPosition() +
                                       screenDelta * sensitivityMovement);
}

void TouchControl::SetScale(float scale) {
    // With the default limits, 1.5 becomes 1.6 and 12 becomes 10.
    const float clamped = engine::Mathf::Clamp(scale, minScale, maxScale);
    rectTransform->SetLocalScale({clamped, clamped, 1.0f});
}

}  // namespace game
