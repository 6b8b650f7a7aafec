#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;
class ToggleGroup;

// An on/off switch: a click flips it, and its graphic (a check mark) shows
// while it is on. In a group, at most one toggle is on at a time.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    void OnEnable() override;
    void OnDisable() override;

    // Shown while the toggle is on.
    Ref<Graphic> graphic;
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Sets the state and tells onValueChanged when it changed. In a group
    // that does not allow switching off, the only toggle on stays on.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    ToggleGroup* group() const { return group_.get(); }
    // Joins a group (null leaves it); a toggle that is on turns the others off.
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& data) override;

private:
    void Set(bool on, bool notify);
    void ShowGraphic();

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

}  // namespace engine
