/*
 * Holds a group's list of toggles and applies the one-on rule to it. Toggles enter through
 * Register, which ignores one already listed, and leave through Unregister. NotifyToggleOn
 * switches off the rest of the list, and EnsureValidState switches one on where the group demands
 * it. The list holds plain pointers and owns nothing, so a toggle must be unregistered before it
 * is destroyed.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine {

void ToggleGroup::Start() {
    Behaviour::Start();
    EnsureValidState();
}

void ToggleGroup::Register(Toggle& toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) {
        toggles_.push_back(&toggle);
    }
}

void ToggleGroup::Unregister(Toggle& toggle) {
    std::erase(toggles_, &toggle);
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    // Turning the others off may run handlers that change the list.
    const std::vector<Toggle*> others = toggles_;
    for (Toggle* other : others) {
        if (other == &toggle) {
            continue;
        }
        if (notify) {
            other->SetIsOn(false);
        } else {
            other->SetIsOnWithoutNotify(false);
        }
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(),
                       [](const Toggle* toggle) { return toggle->isOn(); });
}

bool ToggleGroup::AnyOtherOn(const Toggle& toggle) const {
    return std::any_of(toggles_.begin(), toggles_.end(), [&toggle](const Toggle* other) {
        return other != &toggle && other->isOn();
    });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    std::copy_if(toggles_.begin(), toggles_.end(), std::back_inserter(on),
                 [](const Toggle* toggle) { return toggle->isOn(); });
    return on;
}

// Lifts allowSwitchOff while the loop runs, because otherwise the last toggle on would stay on.
// The earlier setting returns afterwards without a new check, so the group can be left with none
// on until EnsureValidState is called.
void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool allowed = allowSwitchOff;
    allowSwitchOff = true;
    const std::vector<Toggle*> toggles = toggles_;
    for (Toggle* toggle : toggles) {
        if (notify) {
            toggle->SetIsOn(false);
        } else {
            toggle->SetIsOnWithoutNotify(false);
        }
    }
    allowSwitchOff = allowed;
}

// "First" means the earliest registered toggle still in the list.
void ToggleGroup::EnsureValidState() {
    if (!allowSwitchOff && !AnyTogglesOn() && !toggles_.empty()) {
        toggles_.front()->SetIsOn(true);
    }
}

}  // namespace engine
