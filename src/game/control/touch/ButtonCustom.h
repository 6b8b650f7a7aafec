#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Button.h"

#include <set>

namespace game {

// A hold-type on-screen button: it reports the pointer entering and leaving it
// and being pressed and released. Fingers are told apart, so two fingers on it
// hold it until the last one lifts. A finger that slides off while holding it
// releases it (the up action), as a player expects of a pedal; and a button
// hidden or switched off while held is released and left, so a hidden control
// never stays held.
class ButtonCustom : public engine::Button {
public:
    bool PointerEnter = false;
    bool Pressed = false;
    engine::Event<> OnPointerEnterAction;
    engine::Event<> OnPointerExitAction;
    engine::Event<> OnPointerDownAction;
    engine::Event<> OnPointerUpAction;

    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnDisable() override;

private:
    void Lift(int pointerId);

    std::set<int> inside_;
    std::set<int> down_;
};

}  // namespace game
