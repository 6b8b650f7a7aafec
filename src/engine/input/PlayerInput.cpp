/*
 * Turns held keys, mouse movement and gamepad state into four actions, once per input poll while
 * the component is enabled. Each poll reads both devices in full, lets a device that is active
 * alone choose the scheme, and then publishes the values of the chosen scheme. Disabling removes
 * the poll handler and publishes zeros, so no action stays held.
 */
#include "engine/input/PlayerInput.h"

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

#include <cmath>

namespace engine {

namespace {

constexpr float kStickDeadZone = 0.19f;

// Opposite directions held together cancel to 0, and holding both keys of one direction still
// counts once.
float KeyDirection(KeyCode negative, KeyCode positive, KeyCode altNegative, KeyCode altPositive) {
    bool plus = Input::GetKey(positive) || Input::GetKey(altPositive);
    bool minus = Input::GetKey(negative) || Input::GetKey(altNegative);
    return static_cast<float>(plus) - static_cast<float>(minus);
}

// A radial dead zone keeps diagonal stick directions true.
Vector2 Stick(const GamepadState& pad, GamepadAxis x, GamepadAxis y) {
    Vector2 value(pad.axis(x), pad.axis(y));
    float length = glm::length(value);
    if (length <= kStickDeadZone) {
        return Vector2(0.0f);
    }
    // Rescales what is left so the output grows from 0 at the dead zone's edge instead of jumping:
    // a length of 0.595 gives 0.405 / 0.81 = 0.5. The cap covers lengths above 1.
    float scaled = std::min(1.0f, (length - kStickDeadZone) / (1.0f - kStickDeadZone));
    return value / length * scaled;
}

}  // namespace

bool PlayerInput::ActionValues::active() const {
    return move != Vector2(0.0f) || look != Vector2(0.0f) || jump || sprint;
}

void PlayerInput::OnEnable() {
    Behaviour::OnEnable();
    // The input system commits its frame first, so actions see this frame's devices.
    Input::System();
    pollHandle_ = Runtime::Current().pollInput.Add([this] { Poll(); });
}

void PlayerInput::OnDisable() {
    Runtime::Current().pollInput.Remove(pollHandle_);
    Publish(ActionValues{});
    Behaviour::OnDisable();
}

void PlayerInput::SwitchScheme(ControlScheme scheme) {
    if (scheme_ == scheme) {
        return;
    }
    scheme_ = scheme;
    // The new scheme is stored first, so a handler that asks for currentScheme() already sees it.
    schemeChanged.Invoke(scheme_);
}

PlayerInput::ActionValues PlayerInput::ReadKeyboardMouse() {
    ActionValues values;
    values.move =
        Vector2(KeyDirection(KeyCode::A, KeyCode::D, KeyCode::LeftArrow, KeyCode::RightArrow),
                KeyDirection(KeyCode::S, KeyCode::W, KeyCode::DownArrow, KeyCode::UpArrow));
    // W and D together give (1, 1), which becomes about (0.71, 0.71), so diagonals are no faster.
    // The test also keeps the zero vector away from normalize, which would divide by zero.
    if (glm::length(values.move) > 1.0f) {
        values.move = glm::normalize(values.move);
    }
    values.look = Input::System().mouseDelta();
    values.jump = Input::GetKey(KeyCode::Space);
    values.sprint = Input::GetKey(KeyCode::LeftShift);
    return values;
}

PlayerInput::ActionValues PlayerInput::ReadGamepad() {
    const GamepadState& pad = Input::System().gamepad();
    ActionValues values;
    values.move = Stick(pad, GamepadAxis::LeftX, GamepadAxis::LeftY);
    values.look = Stick(pad, GamepadAxis::RightX, GamepadAxis::RightY) * kStickLookScale;
    values.jump = Input::GetKey(JoystickButton(0));
    values.sprint = Input::GetKey(JoystickButton(8));
    return values;
}

void PlayerInput::Poll() {
    if (!isActiveAndEnabled()) {
        return;
    }
    ActionValues keyboard = ReadKeyboardMouse();
    ActionValues gamepad = ReadGamepad();
    if (autoSwitch_) {
        // When both devices are active, or neither is, the scheme stays as it was, so simultaneous
        // input cannot flip it back and forth.
        if (gamepad.active() && !keyboard.active()) {
            SwitchScheme(ControlScheme::Gamepad);
        } else if (keyboard.active() && !gamepad.active()) {
            SwitchScheme(ControlScheme::KeyboardMouse);
        }
    }
    // Chosen after the switch, so the input that caused it is delivered in the same poll.
    Publish(scheme_ == ControlScheme::Gamepad ? gamepad : keyboard);
}

void PlayerInput::Publish(const ActionValues& values) {
    move.Set(values.move);
    look.Set(values.look);
    jump.Set(Vector2(values.jump ? 1.0f : 0.0f, 0.0f));
    sprint.Set(Vector2(values.sprint ? 1.0f : 0.0f, 0.0f));
}

}  // namespace engine
