#pragma once

#include "engine/input/KeyCode.h"

#include <array>
#include <optional>
#include <string_view>

namespace engine {

// The analogue controls of a gamepad in game-facing form: sticks in −1..1 with
// +y up, triggers in 0..1, and the direction pad as two axes of −1, 0 or 1.
enum class GamepadAxis {
    LeftX,
    LeftY,
    RightX,
    RightY,
    LeftTrigger,
    RightTrigger,
    DpadX,
    DpadY,
    Count
};

inline constexpr int kGamepadAxisCount = static_cast<int>(GamepadAxis::Count);
// The sticks and triggers come first; the direction pad follows its buttons.
inline constexpr int kGamepadAnalogueAxisCount = static_cast<int>(GamepadAxis::DpadX);

// The names input scripts use for the sticks and triggers ("LeftX", "RightTrigger").
std::string_view GamepadAxisName(GamepadAxis axis);
// Nothing for an unknown name and for the direction pad, which scripts press as buttons.
std::optional<GamepadAxis> AnalogueGamepadAxisFromName(std::string_view name);

// Buttons are numbered as an ordinary input manager numbers them (JoystickButton0..):
// 0 south (A), 1 east (B), 2 west (X), 3 north (Y), 4 left shoulder, 5 right shoulder,
// 6 back, 7 start, 8 left stick, 9 right stick, 10 guide, 11..14 pad up, down, left, right.
struct GamepadState {
    static constexpr int kPadUp = 11;
    static constexpr int kPadDown = 12;
    static constexpr int kPadLeft = 13;
    static constexpr int kPadRight = 14;

    bool connected = false;
    std::array<bool, kJoystickButtonCount> buttons{};
    std::array<float, kGamepadAxisCount> axes{};

    float axis(GamepadAxis which) const { return axes[static_cast<int>(which)]; }
    void SetAxis(GamepadAxis which, float value) { axes[static_cast<int>(which)] = value; }
};

}  // namespace engine
