#pragma once

namespace game {

// The touch steering scheme the player chose, kept in the store under
// "SetController": 0 joystick, 1 analog stick (with the stick wheelie),
// 2 left/right buttons, 3 tilt, 4 steering wheel.
class ControlScheme {
public:
    static constexpr int kJoystick = 0;
    static constexpr int kAnalogStick = 1;
    static constexpr int kButtons = 2;
    static constexpr int kTilt = 3;
    static constexpr int kSteeringWheel = 4;
    static constexpr int kCount = 5;

    static bool IsValid(int scheme) { return scheme >= 0 && scheme < kCount; }
    // The stored scheme; a stored value that is no scheme is logged and read as 0.
    static int Stored();
    // Stores the scheme and shows it on every vehicle panel now (the pause
    // menu and the scheme key call this). A value that is no scheme is
    // logged and changes nothing.
    static bool Set(int scheme);
    // The scheme after the stored one, wrapping round.
    static void Next();
};

}  // namespace game
