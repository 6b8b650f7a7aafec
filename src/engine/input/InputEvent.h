#pragma once

#include "engine/input/GamepadState.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector.h"

#include <optional>
#include <string>
#include <variant>

namespace engine {

enum class TouchAction { Down, Move, Up };

struct KeyEvent {
    KeyCode key = KeyCode::None;
    bool down = false;
};
// Sets a named axis to a value until another value is set; 0 hands it back to the devices.
struct AxisEvent {
    std::string name;
    float value = 0.0f;
};
// Positions are screen pixels from the bottom-left corner.
struct TouchEvent {
    int id = 0;
    Vector2 position{0.0f};
    TouchAction action = TouchAction::Down;
};
struct TiltEvent {
    Vector3 acceleration{0.0f};
};
// Places the pointer. The movement read by the mouse axes is how far it was placed,
// unless the event says otherwise (a captured cursor moves without changing place).
struct MouseEvent {
    Vector2 position{0.0f};
    std::optional<Vector2> movement;
};
// One frame's turn of the scroll wheel.
struct ScrollEvent {
    Vector2 delta{0.0f};
};
// Sets a stick or trigger of the gamepad until another value is set.
struct GamepadAxisEvent {
    GamepadAxis axis = GamepadAxis::LeftX;
    float value = 0.0f;
};
// Presses the interface element at a hierarchy path.
struct ClickEvent {
    std::string objectPath;
};

// One input change, as the devices, tests and input scripts deliver it.
using InputEvent = std::variant<KeyEvent, AxisEvent, TouchEvent, TiltEvent, MouseEvent, ScrollEvent,
                                GamepadAxisEvent, ClickEvent>;

struct TimedInputEvent {
    double time = 0.0;
    InputEvent event;
};

// One line of the input script format, without the line break.
std::string FormatInputEvent(const TimedInputEvent& timed);

}  // namespace engine
