/*
 * Checks how gamepad state reaches the named axes and buttons of the default input map. Tests
 * supply input either as a whole GamepadState or as raw SDL controller events, then step the world
 * once so the new state becomes visible through the static Input queries. Covered on the way are
 * dead zones, button edges, the direction pad read as axes, SDL's different numbering and sign,
 * and the choice between keyboard and stick when both drive one axis.
 */
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "support/HeadlessWorld.h"

#include <SDL.h>
#include <gtest/gtest.h>

using namespace engine;
using testing_support::HeadlessWorld;

namespace {

struct StickCase {
    const char* axisName;
    GamepadAxis control;
    // The raw position of the control, before the dead zone is applied. The field below is what
    // the axis should then read.
    float value;
    float expected;
};

class GamepadAxes : public testing::TestWithParam<StickCase> {};

TEST_P(GamepadAxes, ReadThroughTheDeadZoneWithoutSmoothing) {
    const StickCase& c = GetParam();
    HeadlessWorld world;
    GamepadState pad;
    pad.connected = true;
    pad.SetAxis(c.control, c.value);
    Input::System().InjectGamepad(pad);
    world.Step();
    // For a stick, 0.595 becomes (0.595 - 0.19) / (1 - 0.19) = 0.5; for a trigger, 0.525 becomes
    // (0.525 - 0.05) / 0.95 = 0.5. Rescaling makes the output start from 0 at the dead zone's edge
    // and still reach 1. The smoothed read matches the raw one after a single frame, so no
    // key-style ramp applies.
    EXPECT_NEAR(Input::GetAxis(c.axisName), c.expected, 1e-5f) << c.axisName << " " << c.value;
    EXPECT_NEAR(Input::GetAxisRaw(c.axisName), c.expected, 1e-5f);
}

// Sticks have a dead zone of 0.19 and triggers 0.05; beyond it the range is rescaled.
INSTANTIATE_TEST_SUITE_P(
    DefaultMap, GamepadAxes,
    testing::Values(StickCase{"Steer", GamepadAxis::LeftX, 0.1f, 0.0f},
                    StickCase{"Steer", GamepadAxis::LeftX, 0.595f, 0.5f},
                    StickCase{"Steer", GamepadAxis::LeftX, -1.0f, -1.0f},
                    StickCase{"Horizontal", GamepadAxis::LeftX, 1.0f, 1.0f},
                    StickCase{"Vertical", GamepadAxis::LeftY, -0.595f, -0.5f},
                    StickCase{"Pitch", GamepadAxis::RightY, 0.595f, 0.5f},
                    StickCase{"Acceleration", GamepadAxis::RightTrigger, 0.525f, 0.5f},
                    StickCase{"Acceleration", GamepadAxis::RightTrigger, 0.04f, 0.0f},
                    StickCase{"BrakeReverse", GamepadAxis::LeftTrigger, 1.0f, 1.0f},
                    StickCase{"Steer", GamepadAxis::RightX, 1.0f, 0.0f}));

TEST(GamepadButtons, MapToNamedButtonsAndTheDirectionPad) {
    HeadlessWorld world;
    InputSystem& input = Input::System();
    GamepadState pad;
    pad.connected = true;
    pad.buttons[5] = true;
    pad.buttons[GamepadState::kPadRight] = true;
    pad.buttons[GamepadState::kPadDown] = true;
    input.InjectGamepad(pad);
    world.Step();
    EXPECT_TRUE(Input::GetButtonDown("NextGear"));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::JoystickButton5));
    EXPECT_FALSE(Input::GetButton("PrevGear"));
    // Right gives +1 on DpadX and down gives -1 on DpadY, so up is the positive direction.
    EXPECT_FLOAT_EQ(Input::GetAxis("DpadX"), 1.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("DpadY"), -1.0f);

    pad.buttons[5] = false;
    // Each injection describes the whole pad. Only button 5 differs from the previous state, which
    // produces its release edge.
    input.InjectGamepad(pad);
    world.Step();
    EXPECT_TRUE(Input::GetButtonUp("NextGear"));
}

TEST(GamepadButtons, SdlControllerEventsUseTheOrdinaryNumbering) {
    HeadlessWorld world;
    InputSystem& input = Input::System();
    SDL_Event button{};
    button.type = SDL_CONTROLLERBUTTONDOWN;
    // SDL numbers the left shoulder 9, but the engine reports it as joystick button 4, which
    // PrevGear is bound to.
    button.cbutton.button = SDL_CONTROLLER_BUTTON_LEFTSHOULDER;
    input.HandleEvent(button);
    SDL_Event axis{};
    axis.type = SDL_CONTROLLERAXISMOTION;
    axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    axis.caxis.value = -32767;  // SDL: stick pushed up
    input.HandleEvent(axis);
    world.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::JoystickButton4));
    EXPECT_TRUE(Input::GetButtonDown("PrevGear"));
    // SDL counts stick-up as negative, so the sign is flipped on the way in: -32767 reads as +1.
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 1.0f);
}

TEST(GamepadButtons, KeyboardAndGamepadEntriesOfOneAxisTakeTheLarger) {
    HeadlessWorld world;
    InputSystem& input = Input::System();
    GamepadState pad;
    pad.SetAxis(GamepadAxis::LeftX, -0.595f);
    input.InjectGamepad(pad);
    input.Inject(KeyEvent{KeyCode::D, true});
    world.Step(4);  // keyboard reaches 0.2
    // The larger magnitude wins and keeps its sign: -0.5 from the stick beats +0.2 from the key.
    // After 12 frames in total the key reaches 0.6 and takes over.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.5f, 1e-5f);
    world.Step(8);  // keyboard reaches 0.6
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.6f, 1e-5f);
}

}  // namespace
