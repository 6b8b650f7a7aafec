/*
 * Translates SDL's scancodes, controller buttons and controller axes into the engine's own codes
 * with stateless lookups. Keys that run consecutively in both numberings are converted by offset,
 * and the remaining ones go through a switch. Input without a counterpart gives KeyCode::None, -1
 * or nullopt, depending on the function.
 */
#include "engine/input/SdlInputMapping.h"

#include <SDL.h>

namespace engine {

namespace {

// Valid only within a run that KeyCode and SDL list in the same order. Reordering the letters,
// digits, keypad digits or function keys in the key list would break the callers.
KeyCode Offset(KeyCode first, int offset) {
    return static_cast<KeyCode>(static_cast<int>(first) + offset);
}

// KeyCodeFromScancode tries its ranges first and comes here last, so the default below decides the
// result for every key that neither covers.
KeyCode NamedKeyFromScancode(int scancode) {
    switch (scancode) {
        case SDL_SCANCODE_SPACE:
            return KeyCode::Space;
        case SDL_SCANCODE_RETURN:
            return KeyCode::Return;
        case SDL_SCANCODE_ESCAPE:
            return KeyCode::Escape;
        case SDL_SCANCODE_TAB:
            return KeyCode::Tab;
        case SDL_SCANCODE_BACKSPACE:
            return KeyCode::Backspace;
        case SDL_SCANCODE_LSHIFT:
            return KeyCode::LeftShift;
        case SDL_SCANCODE_RSHIFT:
            return KeyCode::RightShift;
        case SDL_SCANCODE_LCTRL:
            return KeyCode::LeftControl;
        case SDL_SCANCODE_RCTRL:
            return KeyCode::RightControl;
        case SDL_SCANCODE_LALT:
            return KeyCode::LeftAlt;
        case SDL_SCANCODE_RALT:
            return KeyCode::RightAlt;
        case SDL_SCANCODE_UP:
            return KeyCode::UpArrow;
        case SDL_SCANCODE_DOWN:
            return KeyCode::DownArrow;
        case SDL_SCANCODE_LEFT:
            return KeyCode::LeftArrow;
        case SDL_SCANCODE_RIGHT:
            return KeyCode::RightArrow;
        case SDL_SCANCODE_EQUALS:
            return KeyCode::Equals;
        case SDL_SCANCODE_MINUS:
            return KeyCode::Minus;
        // SDL places keypad 0 after keypad 9, outside the 1..9 range, so it needs its own case.
        case SDL_SCANCODE_KP_0:
            return KeyCode::Keypad0;
        default:
            return KeyCode::None;
    }
}

}  // namespace

KeyCode KeyCodeFromScancode(int scancode) {
    // Scancodes name physical positions rather than printed letters, so the W position gives
    // KeyCode::W on other keyboard layouts too.
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
        return Offset(KeyCode::A, scancode - SDL_SCANCODE_A);
    }
    // SDL orders the digit row 1..9 then 0.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) {
        // SDL_SCANCODE_5 is 4 past SDL_SCANCODE_1, which gives Alpha1 + 4 = Alpha5.
        return Offset(KeyCode::Alpha1, scancode - SDL_SCANCODE_1);
    }
    if (scancode == SDL_SCANCODE_0) {
        return KeyCode::Alpha0;
    }
    if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9) {
        return Offset(KeyCode::Keypad1, scancode - SDL_SCANCODE_KP_1);
    }
    // F13 and above lie outside this run and have no KeyCode, so they end as None.
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12) {
        return Offset(KeyCode::F1, scancode - SDL_SCANCODE_F1);
    }
    return NamedKeyFromScancode(scancode);
}

// These numbers are the indices JoystickButton() takes. PlayerInput reads 0 for jump and 8 for
// sprint, which are the A button and the left stick press here, so renumbering would move those
// actions to other buttons.
int JoystickButtonIndex(int sdlButton) {
    switch (sdlButton) {
        case SDL_CONTROLLER_BUTTON_A:
            return 0;
        case SDL_CONTROLLER_BUTTON_B:
            return 1;
        case SDL_CONTROLLER_BUTTON_X:
            return 2;
        case SDL_CONTROLLER_BUTTON_Y:
            return 3;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return 4;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return 5;
        case SDL_CONTROLLER_BUTTON_BACK:
            return 6;
        case SDL_CONTROLLER_BUTTON_START:
            return 7;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return 8;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return 9;
        case SDL_CONTROLLER_BUTTON_GUIDE:
            return 10;
        // The pad directions take their indices from GamepadState's constants, so a change there
        // carries over to this mapping.
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return GamepadState::kPadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return GamepadState::kPadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return GamepadState::kPadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return GamepadState::kPadRight;
        default:
            // JoystickButton() turns -1 into KeyCode::None, but it must not be used directly as an
            // array index.
            return -1;
    }
}

// Only the identity of the axis is translated; the range and sign of SDL's raw value are left to
// the caller.
std::optional<GamepadAxis> GamepadAxisFromSdl(int sdlAxis) {
    switch (sdlAxis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            return GamepadAxis::LeftX;
        case SDL_CONTROLLER_AXIS_LEFTY:
            return GamepadAxis::LeftY;
        case SDL_CONTROLLER_AXIS_RIGHTX:
            return GamepadAxis::RightX;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            return GamepadAxis::RightY;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            return GamepadAxis::LeftTrigger;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            return GamepadAxis::RightTrigger;
        default:
            return std::nullopt;
    }
}

}  // namespace engine
