#pragma once

#include "engine/core/Behaviour.h"

#include <vector>

namespace engine {

class Toggle;

// Keeps at most one of its toggles on: turning one on turns the others off.
// Without allowSwitchOff one always stays on.
class ToggleGroup : public Behaviour {
public:
    void Start() override;

    bool allowSwitchOff = false;

    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    // Turns every other toggle off, telling them when `notify`.
    void NotifyToggleOn(Toggle& toggle, bool notify);

    bool AnyTogglesOn() const;
    bool AnyOtherOn(const Toggle& toggle) const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);
    // Without allowSwitchOff, turns the first toggle on when none is.
    void EnsureValidState();

private:
    std::vector<Toggle*> toggles_;
};

}  // namespace engine
