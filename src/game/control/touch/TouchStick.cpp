/*
 * Follows one pointer on a stick area and turns its place into an output value and a knob
 * position. OnPointerDown claims the stick by pointer id, and the other handlers ignore pointers
 * that do not match before handing over to Drag or Release. Follow does the main work: it measures
 * the point from the area's centre, scales it by the area's size, sends the value and moves the
 * knob.
 */
#include "game/control/touch/TouchStick.h"

#include "engine/core/Log.h"
#include "engine/math/Rect.h"
#include "engine/ui/RectTransform.h"

namespace game {

using engine::Vector2;

void TouchStick::Start() {
    engine::Behaviour::Start();
    if (engine::RectTransform* area = containerRect.get()) {
        anchoredPosition = area->anchoredPosition();
    }
    SetupHandle();
}

void TouchStick::OnDisable() {
    // A stick hidden under the thumb lets go, as lifting it would.
    if (held()) {
        // The pointer is cleared before Release, the same order as in OnPointerUp.
        pointerId_ = kNoPointer;
        Release();
    }
    engine::Behaviour::OnDisable();
}

void TouchStick::Roupas() {
    OutputPointerEventValue(Vector2(0.0f));
    UpdateHandleRectPosition(Vector2(0.0f));
}

void TouchStick::SetupHandle() {
    UpdateHandleRectPosition(Vector2(0.0f));
}

void TouchStick::UpdateHandleRectPosition(Vector2 newPosition) {
    if (engine::RectTransform* handle = handleRect.get()) {
        handle->SetAnchoredPosition(newPosition);
    }
}

Vector2 TouchStick::ApplySizeDelta(Vector2 position) const {
    const engine::RectTransform* area = containerRect.get();
    const engine::Rect rect = area != nullptr ? area->rect() : engine::Rect{};
    // Guards the divisions below; the negated comparisons also refuse NaN. The warning is given
    // once per stick, as this can run on every drag.
    if (!(rect.width > 0.0f) || !(rect.height > 0.0f)) {
        if (!warnedNoSize_) {
            warnedNoSize_ = true;
            engine::Log::Warning("{}: the stick area has no size; the stick reads zero",
                                 gameObject()->name());
        }
        return Vector2(0.0f);
    }
    return KeepAxes({position.x / rect.width * kSizeScale, position.y / rect.height * kSizeScale});
}

Vector2 TouchStick::ClampValuesToMagnitude(Vector2 position) {
    const float length = engine::Magnitude(position);
    // A longer vector is cut to length 1 and keeps its direction: (3, 4) becomes (0.6, 0.8). A
    // zero vector takes the other branch, so nothing is divided by zero.
    return length > 1.0f ? position / length : position;
}

Vector2 TouchStick::ApplyInversionFilter(Vector2 position) const {
    return {invertXOutputValue ? InvertValue(position.x) : position.x,
            invertYOutputValue ? InvertValue(position.y) : position.y};
}

void TouchStick::OutputPointerEventValue(Vector2 pointerPosition) {
    joystickOutputEvent.Invoke(pointerPosition);
}

Vector2 TouchStick::ValueAt(Vector2 screenPoint) const {
    const engine::RectTransform* area = containerRect.get();
    Vector2 local(0.0f);
    // Without an area, or when the point cannot be converted, the stick reads as centred.
    if (area == nullptr || !area->ScreenPointToLocalPoint(screenPoint, local)) {
        return Vector2(0.0f);
    }
    // Measured from the area's centre, whatever its pivot.
    return ApplySizeDelta(local - area->rect().center());
}

Vector2 TouchStick::Follow(Vector2 screenPoint) {
    const Vector2 value = ValueAt(screenPoint);
    // The event gets the value with inversion but without the clamp, while the knob and the caller
    // get it clamped and not inverted. For a value of (3, 4) and no inversion, the event carries
    // (3, 4) and the knob sits at (0.6, 0.8) times joystickRange.
    OutputPointerEventValue(ApplyInversionFilter(value));
    const Vector2 clamped = ClampValuesToMagnitude(value);
    UpdateHandleRectPosition(clamped * joystickRange);
    return clamped;
}

void TouchStick::OnPointerDown(engine::PointerEventData& data) {
    // One thumb drives a stick; a second finger on it is ignored.
    if (held()) {
        return;
    }
    pointerId_ = data.pointerId;
    // The knob follows from the first pixel.
    data.useDragThreshold = false;
    Press(data);
}

void TouchStick::OnDrag(engine::PointerEventData& data) {
    if (data.pointerId == pointerId_) {
        Drag(data);
    }
}

void TouchStick::OnPointerUp(engine::PointerEventData& data) {
    // Another finger lifting must not let go of the stick.
    if (data.pointerId != pointerId_) {
        return;
    }
    pointerId_ = kNoPointer;
    Release();
}

}  // namespace game
