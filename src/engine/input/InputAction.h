#pragma once

#include "engine/core/Event.h"
#include "engine/math/Vector.h"

#include <string>

namespace engine {

// A named action of PlayerInput with its current value. Button actions read 0 or 1
// in x. `changed` is raised with the new value whenever the value changes.
class InputAction {
public:
    explicit InputAction(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    Vector2 ReadValue() const { return value_; }
    bool IsPressed() const { return value_.x > kPressThreshold; }
    bool WasPressedThisFrame() const { return IsPressed() && previous_.x <= kPressThreshold; }
    bool WasReleasedThisFrame() const { return !IsPressed() && previous_.x > kPressThreshold; }

    Event<Vector2> changed;

    // Called once per frame by PlayerInput.
    void Set(Vector2 value);

private:
    static constexpr float kPressThreshold = 0.5f;

    std::string name_;
    Vector2 value_{0.0f};
    Vector2 previous_{0.0f};
};

}  // namespace engine
