/*
 * Builds the default input map as a flat list of entries, the movement axes first and the riding
 * controls after them. A control that has both digital and analogue bindings gets two entries
 * under one name, and the reader of the map combines them. The small builders fill in one
 * InputAxisDefinition each and leave the fields they don't mention at the struct's defaults.
 * Entries are added without checking for duplicates, so a repeated name or key is kept.
 */
#include "engine/input/InputMap.h"

#include <algorithm>

namespace engine {

namespace {

// Digital axes snap back quickly so that keyboard steering feels direct.
constexpr float kKeyGravity = 3.0f;
// In units per second: a held key needs about a third of a second to bring an axis from 0 to 1.
constexpr float kKeySensitivity = 3.0f;
constexpr float kStickDeadZone = 0.19f;
constexpr float kTriggerDeadZone = 0.05f;
constexpr float kMouseSensitivity = 0.1f;

// The source stays Keys and snap stays on, both from the struct's defaults. An alternate key left
// at None means that direction has one binding.
InputAxisDefinition KeyAxis(std::string name, KeyCode negative, KeyCode positive,
                            KeyCode altNegative = KeyCode::None,
                            KeyCode altPositive = KeyCode::None) {
    InputAxisDefinition axis;
    axis.name = std::move(name);
    axis.negativeKey = negative;
    axis.positiveKey = positive;
    axis.altNegativeKey = altNegative;
    axis.altPositiveKey = altPositive;
    axis.gravity = kKeyGravity;
    axis.sensitivity = kKeySensitivity;
    return axis;
}

// A button reads as an axis of 0 or 1 that follows the button at once.
InputAxisDefinition Button(std::string name, KeyCode button, KeyCode altButton = KeyCode::None) {
    // With no negative key the value has nothing to drive it below 0. Both bindings sit on the
    // positive side because the positive keys also serve as the entry's buttons.
    InputAxisDefinition axis =
        KeyAxis(std::move(name), KeyCode::None, button, KeyCode::None, altButton);
    // At 1000 units per second the whole way from 0 to 1 takes a millisecond, well within a 16 ms
    // frame, so no ramp is visible.
    axis.gravity = 1000.0f;
    axis.sensitivity = 1000.0f;
    return axis;
}

InputAxisDefinition GamepadControl(std::string name, GamepadAxis control, float deadZone,
                                   bool invert = false) {
    InputAxisDefinition axis;
    axis.name = std::move(name);
    axis.source = AxisSource::Gamepad;
    axis.gamepadAxis = control;
    axis.deadZone = deadZone;
    // Replaces the struct's default of 3, which is meant as a speed for keys. Here it is a factor,
    // and a stick at 0.5 would otherwise read 1.5.
    axis.sensitivity = 1.0f;
    axis.invert = invert;
    return axis;
}

InputAxisDefinition Mouse(std::string name, MouseAxis control) {
    InputAxisDefinition axis;
    axis.name = std::move(name);
    axis.source = AxisSource::MouseMovement;
    axis.mouseAxis = control;
    // Pointer movement is scaled down, so 20 pixels read as 2, while wheel turns pass through
    // unscaled.
    axis.sensitivity = control == MouseAxis::ScrollWheel ? 1.0f : kMouseSensitivity;
    return axis;
}

// Gamepad buttons are key codes too, which lets one take the alternate slot of a Button entry next
// to a keyboard key.
KeyCode Pad(int button) {
    return JoystickButton(button);
}

void AddMovementAxes(InputMap& map) {
    map.Add(KeyAxis("Horizontal", KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::A, KeyCode::D));
    map.Add(GamepadControl("Horizontal", GamepadAxis::LeftX, kStickDeadZone));
    map.Add(KeyAxis("Vertical", KeyCode::DownArrow, KeyCode::UpArrow, KeyCode::S, KeyCode::W));
    map.Add(GamepadControl("Vertical", GamepadAxis::LeftY, kStickDeadZone));
    map.Add(Mouse("Mouse X", MouseAxis::X));
    map.Add(Mouse("Mouse Y", MouseAxis::Y));
    map.Add(Mouse("Mouse ScrollWheel", MouseAxis::ScrollWheel));
    map.Add(Button("Jump", KeyCode::Space, Pad(0)));
    map.Add(Button("Run", KeyCode::LeftShift));
    map.Add(Button("Fire1", KeyCode::LeftControl, KeyCode::Mouse0));
    map.Add(Button("Submit", KeyCode::Return, Pad(0)));
    map.Add(Button("Cancel", KeyCode::Escape, Pad(1)));
}

// The riding controls: the keyboard keys match the fixed keys of the vehicle input,
// the gamepad layout keeps throttle and brake on the triggers.
void AddRidingAxes(InputMap& map) {
    map.Add(GamepadControl("Steer", GamepadAxis::LeftX, kStickDeadZone));
    map.Add(KeyAxis("Steer", KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::A, KeyCode::D));
    map.Add(GamepadControl("Acceleration", GamepadAxis::RightTrigger, kTriggerDeadZone));
    // Shares its name with the trigger entry above: the trigger gives values in between, the keys
    // only 0 or 1. BrakeReverse is paired the same way.
    map.Add(Button("Acceleration", KeyCode::UpArrow, KeyCode::W));
    map.Add(GamepadControl("BrakeReverse", GamepadAxis::LeftTrigger, kTriggerDeadZone));
    map.Add(Button("BrakeReverse", KeyCode::DownArrow, KeyCode::S));
    map.Add(GamepadControl("Pitch", GamepadAxis::RightY, kStickDeadZone));
    map.Add(KeyAxis("Pitch", KeyCode::Keypad2, KeyCode::Keypad8));
    // No dead zone is needed, as the direction pad axes hold just −1, 0 or 1.
    map.Add(GamepadControl("DpadX", GamepadAxis::DpadX, 0.0f));
    map.Add(GamepadControl("DpadY", GamepadAxis::DpadY, 0.0f));

    map.Add(Button("NextGear", KeyCode::LeftShift, Pad(5)));
    map.Add(Button("PrevGear", KeyCode::RightShift, Pad(4)));
    // The turn signals and hazard lights are also on the direction pad.
    map.Add(Button("SwitchLights", KeyCode::H, Pad(3)));
    map.Add(Button("SwitchLeftTurnLights", KeyCode::Q));
    map.Add(Button("SwitchRightTurnLights", KeyCode::E));
    map.Add(Button("SwitchAlarm", KeyCode::Z));
    map.Add(Button("ConnectTrailer", KeyCode::T));
    map.Add(Button("ResetCar", KeyCode::R, Pad(6)));
    map.Add(Button("RestoreCar", KeyCode::F2));
    map.Add(Button("ChangeView", KeyCode::C, Pad(9)));
    // Space and pad button 0 also belong to Jump; the two entries stay apart by name, and which
    // one matters is up to the code that reads them.
    map.Add(Button("HandBrake", KeyCode::Space, Pad(0)));
    map.Add(Button("Boost", KeyCode::LeftAlt, Pad(8)));
    map.Add(Button("EnterExit", KeyCode::F, Pad(2)));
    map.Add(Button("Wheelie", KeyCode::X, Pad(1)));
}

}  // namespace

InputMap InputMap::Default() {
    InputMap map;
    AddMovementAxes(map);
    AddRidingAxes(map);
    return map;
}

// Compares whole names, case included. InputScript uses this to refuse axis events that name no
// entry.
bool InputMap::Contains(std::string_view name) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [name](const InputAxisDefinition& entry) { return entry.name == name; });
}

}  // namespace engine
