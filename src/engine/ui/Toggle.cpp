/*
 * Holds an on or off state, shows it by enabling a graphic, and keeps an optional group informed.
 * Clicks and code both go through Set, which may be refused by the group, then stores, redraws,
 * tells the group and notifies listeners, in that order.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* joined = group_.get()) {
        joined->Register(*this);
    }
    ShowGraphic();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* joined = group_.get()) {
        joined->Unregister(*this);
    }
}

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.get()) {
        old->Unregister(*this);
    }
    group_ = group;
    // A disabled toggle just keeps the pointer and registers when it is enabled.
    if (group != nullptr && isActiveAndEnabled()) {
        group->Register(*this);
        if (isOn_) {
            group->NotifyToggleOn(*this, true);
        }
    }
}

void Toggle::Set(bool on, bool notify) {
    ToggleGroup* joined = group_.get();
    // The last toggle that is on stays on unless the group allows none; nothing changes and no
    // event fires.
    if (!on && isOn_ && joined && !joined->allowSwitchOff && !joined->AnyOtherOn(*this)) {
        return;
    }
    if (on == isOn_) {
        return;
    }
    isOn_ = on;
    ShowGraphic();
    // The state is already stored, so being set on again from here returns early.
    if (on && joined) {
        joined->NotifyToggleOn(*this, notify);
    }
    if (notify) {
        onValueChanged.Invoke(isOn_);
    }
}

void Toggle::ShowGraphic() {
    if (Graphic* shown = graphic.get()) {
        shown->SetEnabled(isOn_);
    }
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (isActiveAndEnabled() && IsInteractable()) {
        SetIsOn(!isOn_);
    }
}

}  // namespace engine
