#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value between a minimum and a maximum, set by pressing or dragging along
// the slider, or from code. The fill grows to the value and the handle sits on it.
class Slider : public Selectable, public IDragHandler {
public:
    void OnEnable() override;

    // Stretched from the start of the slide to the value.
    Ref<RectTransform> fillRect;
    // Placed at the value; the pointer is measured along its parent's rectangle.
    Ref<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;

    // Fires whenever the value changes, from the pointer or from code.
    Event<float> onValueChanged;
    // Fires with the value when the pointer that moved the slider lifts.
    Event<float> onPointerRelease;

    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    bool wholeNumbers() const { return wholeNumbers_; }
    // Changing the range or rounding brings the value into it (and notifies).
    void SetMinValue(float value);
    void SetMaxValue(float value);
    void SetWholeNumbers(bool whole);

    float value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // The value as a fraction of the range.
    float normalizedValue() const;
    void SetNormalizedValue(float fraction);

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

private:
    void Set(float value, bool notify);
    float Constrain(float value) const;
    void SetFromPointer(const PointerEventData& data);
    void UpdateVisuals();
    bool horizontal() const;
    bool reversed() const;

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
    bool moving_ = false;
};

}  // namespace engine
