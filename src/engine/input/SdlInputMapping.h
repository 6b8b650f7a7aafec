#pragma once

#include "engine/input/GamepadState.h"
#include "engine/input/KeyCode.h"

#include <optional>

namespace engine {

// Translations from SDL's device codes to the engine's names.
KeyCode KeyCodeFromScancode(int sdlScancode);
// The JoystickButton index of an SDL game controller button, or -1.
int JoystickButtonIndex(int sdlControllerButton);
std::optional<GamepadAxis> GamepadAxisFromSdl(int sdlControllerAxis);

}  // namespace engine
