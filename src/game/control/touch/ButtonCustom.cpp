/*
 * Folds the events of several fingers into one enter/exit pair and one press/release pair. Two
 * sets of pointer ids hold the fingers inside and the fingers pressing, and an action fires only
 * when its set stops or starts being empty. Each flag is written before its action, so a handler
 * can read it.
 */
#include "game/control/touch/ButtonCustom.h"

namespace game {

void ButtonCustom::OnPointerEnter(engine::PointerEventData& data) {
    engine::Button::OnPointerEnter(data);
    const bool first = inside_.empty();
    inside_.insert(data.pointerId);
    if (first) {
        PointerEnter = true;
        OnPointerEnterAction.Invoke();
    }
}

void ButtonCustom::OnPointerExit(engine::PointerEventData& data) {
    engine::Button::OnPointerExit(data);
    Lift(data.pointerId);
    if (inside_.erase(data.pointerId) > 0 && inside_.empty()) {
        PointerEnter = false;
        OnPointerExitAction.Invoke();
    }
}

void ButtonCustom::OnPointerDown(engine::PointerEventData& data) {
    engine::Button::OnPointerDown(data);
    // Only a new press is refused; exit and up skip this test, so a finger already down can still
    // let go.
    if (!IsInteractable()) {
        return;
    }
    const bool first = down_.empty();
    down_.insert(data.pointerId);
    if (first) {
        Pressed = true;
        OnPointerDownAction.Invoke();
    }
}

void ButtonCustom::OnPointerUp(engine::PointerEventData& data) {
    engine::Button::OnPointerUp(data);
    Lift(data.pointerId);
}

void ButtonCustom::Lift(int pointerId) {
    // Exit and up both come here. A finger already lifted erases nothing, so sliding off and then
    // lifting fires the up action once.
    if (down_.erase(pointerId) > 0 && down_.empty()) {
        Pressed = false;
        OnPointerUpAction.Invoke();
    }
}

void ButtonCustom::OnDisable() {
    engine::Button::OnDisable();
    down_.clear();
    if (Pressed) {
        Pressed = false;
        OnPointerUpAction.Invoke();
    }
    inside_.clear();
    if (PointerEnter) {
        PointerEnter = false;
        OnPointerExitAction.Invoke();
    }
}

}  // namespace game
