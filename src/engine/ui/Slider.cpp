/*
 * Keeps a number within a range and shows it through the anchors of the fill and the handle.
 * Changes from code, from the range and from the pointer all end in Set, which constrains, stores,
 * redraws and then notifies. A press starts a move, drags continue it and the release ends it,
 * with moving_ linking the three. Reversed directions are flipped both when drawing and when
 * reading the pointer, so the two must stay in step.
 */
#include "engine/ui/Slider.h"

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace engine {

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::SetMinValue(float value) {
    minValue_ = value;
    // Even a value that stays the same needs this call, since its fraction of the new range
    // differs and the visuals must move.
    Set(value_, true);
}

void Slider::SetMaxValue(float value) {
    maxValue_ = value;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    Set(value_, true);
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

float Slider::normalizedValue() const {
    // An empty range has no fraction to compute, so it shows as the start.
    if (Mathf::Approximately(minValue_, maxValue_)) {
        return 0.0f;
    }
    return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(Mathf::Lerp(minValue_, maxValue_, fraction));
}

float Slider::Constrain(float value) const {
    // The limits may be given in either order.
    const float low = std::min(minValue_, maxValue_);
    const float high = std::max(minValue_, maxValue_);
    value = Mathf::Clamp(value, low, high);
    return wholeNumbers_ ? std::round(value) : value;
}

void Slider::Set(float value, bool notify) {
    const float constrained = Constrain(value);
    // Compared after constraining: at 1 in a range of 0 to 1, asking for 3 gives 1 again and fires
    // nothing.
    const bool changed = constrained != value_;
    value_ = constrained;
    UpdateVisuals();
    if (changed && notify) {
        onValueChanged.Invoke(value_);
    }
}

bool Slider::horizontal() const {
    return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
}

bool Slider::reversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

void Slider::UpdateVisuals() {
    const float fraction = normalizedValue();
    const int axis = horizontal() ? 0 : 1;
    if (RectTransform* fill = fillRect.get()) {
        Vector2 anchorMin{0.0f, 0.0f};
        Vector2 anchorMax{1.0f, 1.0f};
        if (reversed()) {
            // At a fraction of 0.25 a reversed fill spans 0.75 to 1, a forward one 0 to 0.25.
            anchorMin[axis] = 1.0f - fraction;
        } else {
            anchorMax[axis] = fraction;
        }
        fill->SetAnchors(anchorMin, anchorMax);
    }
    if (RectTransform* handle = handleRect.get()) {
        Vector2 anchorMin{0.0f, 0.0f};
        Vector2 anchorMax{1.0f, 1.0f};
        // Equal anchors pin the handle to one point along the slide, while across it they span the
        // parent.
        anchorMin[axis] = anchorMax[axis] = reversed() ? 1.0f - fraction : fraction;
        handle->SetAnchors(anchorMin, anchorMax);
    }
}

void Slider::SetFromPointer(const PointerEventData& data) {
    const RectTransform* own = dynamic_cast<const RectTransform*>(&transform());
    const RectTransform* track = nullptr;
    if (RectTransform* handle = handleRect.get()) {
        // The handle's anchors are fractions of its parent, so measuring there puts the handle
        // under the pointer.
        track = dynamic_cast<const RectTransform*>(handle->parent());
    } else if (RectTransform* fill = fillRect.get()) {
        track = dynamic_cast<const RectTransform*>(fill->parent());
    }
    if (track == nullptr) {
        track = own;
    }
    Vector2 local;
    if (track == nullptr || !track->ScreenPointToLocalPoint(data.position, local)) {
        return;
    }
    const Vector2 fraction = Rect::PointToNormalized(track->rect(), local);
    const float along = horizontal() ? fraction.x : fraction.y;
    SetNormalizedValue(reversed() ? 1.0f - along : along);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (!isActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    moving_ = true;
    data.useDragThreshold = false;
    SetFromPointer(data);
}

void Slider::OnPointerUp(PointerEventData& data) {
    Selectable::OnPointerUp(data);
    // A press that was refused started no move, so its release is not reported.
    if (moving_) {
        moving_ = false;
        onPointerRelease.Invoke(value_);
    }
}

void Slider::OnDrag(PointerEventData& data) {
    // Asked again on each drag, as the slider may have been disabled since the press.
    if (moving_ && isActiveAndEnabled() && IsInteractable()) {
        SetFromPointer(data);
    }
}

}  // namespace engine
