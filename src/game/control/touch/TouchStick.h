#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class RectTransform;
}

namespace game {

class CarControllerInput;

// What the on-screen sticks share: a stick area whose size scales the input,
// a knob that shows the value, optional inversion of each axis and the event
// that reports the value. A pointer at the area's edge reads 1.25 on that
// axis (the area's half size times 2.5), so the player reaches full travel
// before the thumb leaves the area; the knob shows the value clamped to length 1.
class TouchStick : public engine::Behaviour,
                   public engine::IPointerDownHandler,
                   public engine::IDragHandler,
                   public engine::IPointerUpHandler {
public:
    static constexpr float kSizeScale = 2.5f;

    engine::Ref<game::CarControllerInput> CarControllerInput;
    engine::Ref<engine::RectTransform> containerRect;
    engine::Vector2 anchoredPosition{0.0f};
    engine::Ref<engine::RectTransform> handleRect;
    // Knob travel in interface units.
    float joystickRange = 50.0f;
    bool invertXOutputValue = false;
    bool invertYOutputValue = false;
    // The stick is held.
    bool Analogico = false;
    float inputX = 0.0f;
    engine::Event<engine::Vector2> joystickOutputEvent;

    void Start() override;
    void OnDisable() override;

    // Centres the knob and reports zero (the clothing screen calls it).
    void Roupas();
    void SetupHandle();
    void UpdateHandleRectPosition(engine::Vector2 newPosition);
    // The area's local point scaled by its size; zero for an area of no size.
    engine::Vector2 ApplySizeDelta(engine::Vector2 position) const;
    static engine::Vector2 ClampValuesToMagnitude(engine::Vector2 position);
    engine::Vector2 ApplyInversionFilter(engine::Vector2 position) const;
    void OutputPointerEventValue(engine::Vector2 pointerPosition);
    static float InvertValue(float value) { return -value; }

    // The scaled, unclamped value under a screen point (each sticks keeps the axes it uses).
    engine::Vector2 ValueAt(engine::Vector2 screenPoint) const;

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

protected:
    // Keeps only the axes this stick reads.
    virtual engine::Vector2 KeepAxes(engine::Vector2 value) const { return value; }
    virtual void Press(engine::PointerEventData& data) = 0;
    virtual void Drag(engine::PointerEventData& data) = 0;
    virtual void Release() = 0;

    // Reports the value of `screenPoint` and moves the knob; the clamped value is returned.
    engine::Vector2 Follow(engine::Vector2 screenPoint);
    bool held() const { return pointerId_ != kNoPointer; }

private:
    static constexpr int kNoPointer = -1000;
    int pointerId_ = kNoPointer;
    mutable bool warnedNoSize_ = false;
};

}  // namespace game
