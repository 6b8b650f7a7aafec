/*
 * Translates between gamepad axes and their script names through one table, so both directions use
 * the same spelling.
 */
#include "engine/input/GamepadState.h"

namespace engine {

namespace {

// Indexed by the GamepadAxis value, so the order must follow the enum.
constexpr std::array<std::string_view, kGamepadAxisCount> kAxisNames = {
    "LeftX", "LeftY", "RightX", "RightY", "LeftTrigger", "RightTrigger", "DpadX", "DpadY"};

}  // namespace

std::string_view GamepadAxisName(GamepadAxis axis) {
    const int index = static_cast<int>(axis);
    if (index < 0 || index >= kGamepadAxisCount) {
        return {};
    }
    return kAxisNames[static_cast<size_t>(index)];
}

std::optional<GamepadAxis> AnalogueGamepadAxisFromName(std::string_view name) {
    // Stops before DpadX, so the pad's names are not matched here.
    for (int index = 0; index < kGamepadAnalogueAxisCount; ++index) {
        if (kAxisNames[static_cast<size_t>(index)] == name) {
            return static_cast<GamepadAxis>(index);
        }
    }
    return std::nullopt;
}

}  // namespace engine
