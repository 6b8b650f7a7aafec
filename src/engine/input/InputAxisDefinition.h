#pragma once

#include "engine/input/GamepadState.h"
#include "engine/input/KeyCode.h"

#include <string>

namespace engine {

enum class AxisSource { Keys, MouseMovement, Gamepad };
enum class MouseAxis { X, Y, ScrollWheel };

// One entry of the input map. Several entries may share a name (a keyboard entry
// and a gamepad entry of "Horizontal"); the axis then reads the entry with the
// largest magnitude, and the button is held while any entry's button is.
struct InputAxisDefinition {
    std::string name;
    AxisSource source = AxisSource::Keys;

    // Keys source: the value moves towards the pressed direction at `sensitivity`
    // units per second and back to zero at `gravity`; with `snap` a press in the
    // opposite direction first jumps to zero. The positive keys are also the
    // entry's buttons.
    KeyCode negativeKey = KeyCode::None;
    KeyCode positiveKey = KeyCode::None;
    KeyCode altNegativeKey = KeyCode::None;
    KeyCode altPositiveKey = KeyCode::None;
    float gravity = 3.0f;
    float sensitivity = 3.0f;
    bool snap = true;

    // Mouse and gamepad sources: value = control × sensitivity, with controls inside
    // `deadZone` read as zero and the rest rescaled to start from zero.
    MouseAxis mouseAxis = MouseAxis::X;
    GamepadAxis gamepadAxis = GamepadAxis::LeftX;
    float deadZone = 0.0f;

    bool invert = false;
};

}  // namespace engine
