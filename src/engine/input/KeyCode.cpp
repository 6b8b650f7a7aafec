/*
 * Converts between KeyCode values and their written names through one table generated from the
 * same macro list as the enum, so an enumerator's number is also its index in the table.
 */
#include "engine/input/KeyCode.h"

#include <array>

namespace engine {

namespace {

constexpr std::array<std::string_view, kKeyCodeCount> kNames = {
#define EMPINA_KEY_NAME(name) #name,
    EMPINA_KEY_CODES(EMPINA_KEY_NAME)
#undef EMPINA_KEY_NAME
};

}  // namespace

std::string_view KeyCodeName(KeyCode key) {
    int index = static_cast<int>(key);
    if (index < 0 || index >= kKeyCodeCount) {
        return kNames[0];
    }
    return kNames[index];
}

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    for (int index = 0; index < kKeyCodeCount; ++index) {
        if (kNames[index] == name) {
            return static_cast<KeyCode>(index);
        }
    }
    return std::nullopt;
}

KeyCode JoystickButton(int index) {
    if (index < 0 || index >= kJoystickButtonCount) {
        return KeyCode::None;
    }
    // Relies on the sixteen joystick codes being consecutive in the list: index 3 gives
    // JoystickButton3.
    return static_cast<KeyCode>(static_cast<int>(KeyCode::JoystickButton0) + index);
}

}  // namespace engine
