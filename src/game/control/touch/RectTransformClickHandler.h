#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace game {

class UIVirtualJoystick;

// A floating touch stick: it sits on the sensitive area, and where a thumb
// goes down the stick appears under it, fades in and takes the thumb; letting
// go fades it out again.
class RectTransformClickHandler : public engine::Behaviour,
                                  public engine::IPointerDownHandler,
                                  public engine::IDragHandler,
                                  public engine::IPointerUpHandler {
public:
    engine::Ref<engine::RectTransform> targetRect;
    engine::Ref<engine::RectTransform> clickableRect;
    engine::Ref<game::UIVirtualJoystick> UIVirtualJoystick;
    // Seconds a fade takes.
    float fadeDuration = 0.5f;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    bool On = false;

    void Start() override;

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

private:
    void PlaceStickAt(engine::Vector2 screenPoint);
    void FadeTo(float alpha);
    engine::Sequence Fade(float from, float to);

    engine::SequenceHandle fade_;
};

}  // namespace game
