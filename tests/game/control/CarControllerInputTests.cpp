/*
 * Checks how keyboard and gamepad events become the driving values, commands and direction-pad
 * flags of a vehicle input bound to a parked car. The tests bind the input, inject an event, let
 * the rig step a frame and only then read the result. UseBindingsFromInputManager selects one of
 * two binding sets and is set before the event goes in. Tables cover the cases of one event each,
 * while the steering and wheelie tests follow values over several frames.
 */
#include "game/control/CarControllerInput.h"
#include "game/control/ControlTestRig.h"

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

#include <gtest/gtest.h>
#include <functional>

namespace control_tests {
namespace {

using engine::GamepadAxis;
using engine::KeyCode;
using game::CarControllerInput;

// What one reading of the devices left in the input.
struct Reading {
    float targetHorizontal = 0.0f;
    float acceleration = 0.0f;
    float brakeReverse = 0.0f;
    float pitch = 0.0f;
    bool handBrake = false;
    bool boost = false;
};

Reading ReadingOf(const CarControllerInput& input) {
    return {input.TargetHorizontal, input.Acceleration(), input.BrakeReverse(),
            input.Pitch(),          input.HandBrake(),    input.Boost()};
}

// One device event and the complete reading it should leave. The event is a callable because the
// table is built before the test body runs, when there is no rig or bound input yet. Members of
// expected that a case does not name keep their zero or false defaults, so {.acceleration = 1.0f}
// also demands no braking, no pitch and no steering target.
struct DeviceCase {
    const char* name;
    bool useInputManager;
    std::function<void()> act;
    Reading expected;
};

void Key(KeyCode key) {
    ControlTestRig::Press(key);
}

void Pad(GamepadAxis axis, float value) {
    engine::Input::System().Inject(engine::GamepadAxisEvent{axis, value});
}

class DevicePaths : public testing::TestWithParam<DeviceCase> {};

TEST_P(DevicePaths, EachControlReachesItsValue) {
    const DeviceCase& c = GetParam();
    ControlTestRig rig;
    game::CarController* car = rig.AddParkedCar("car", 0.0f);
    CarControllerInput* input = rig.AddBoundInput(*car);
    input->UseBindingsFromInputManager = c.useInputManager;
    c.act();
    // One frame is enough because the steering target is compared here, not the smoothed
    // Horizontal(), which lags behind it.
    rig.Steps(1);
    const Reading got = ReadingOf(*input);
    EXPECT_FLOAT_EQ(got.targetHorizontal, c.expected.targetHorizontal);
    EXPECT_FLOAT_EQ(got.acceleration, c.expected.acceleration);
    EXPECT_FLOAT_EQ(got.brakeReverse, c.expected.brakeReverse);
    EXPECT_FLOAT_EQ(got.pitch, c.expected.pitch);
    EXPECT_EQ(got.handBrake, c.expected.handBrake);
    EXPECT_EQ(got.boost, c.expected.boost);
}

// Runs with the input-manager bindings off. The last case moves the left stick and still expects
// full left, so the stick does not belong to the other binding set alone. The lambda makes each
// name the test's suffix, so names must be unique in the suite and use characters GoogleTest
// accepts.
INSTANTIATE_TEST_SUITE_P(
    Keyboard, DevicePaths,
    testing::Values(
        DeviceCase{"W", false, [] { Key(KeyCode::W); }, {.acceleration = 1.0f}},
        DeviceCase{"Up", false, [] { Key(KeyCode::UpArrow); }, {.acceleration = 1.0f}},
        DeviceCase{"S", false, [] { Key(KeyCode::S); }, {.brakeReverse = 1.0f}},
        DeviceCase{"D", false, [] { Key(KeyCode::D); }, {.targetHorizontal = 1.0f}},
        DeviceCase{"Left", false, [] { Key(KeyCode::LeftArrow); }, {.targetHorizontal = -1.0f}},
        DeviceCase{"Space", false, [] { Key(KeyCode::Space); }, {.handBrake = true}},
        DeviceCase{"LeftAlt", false, [] { Key(KeyCode::LeftAlt); }, {.boost = true}},
        DeviceCase{"Keypad8", false, [] { Key(KeyCode::Keypad8); }, {.pitch = 1.0f}},
        DeviceCase{"Keypad2", false, [] { Key(KeyCode::Keypad2); }, {.pitch = -1.0f}},
        DeviceCase{"PadStickOnKeyboardPath",
                   false,
                   [] { Pad(GamepadAxis::LeftX, -1.0f); },
                   {.targetHorizontal = -1.0f}}),
    [](const auto& info) { return std::string(info.param.name); });

// Runs with the input-manager bindings on. A and W must still steer and accelerate, so for these
// this mode adds the gamepad to the keys instead of replacing them.
INSTANTIATE_TEST_SUITE_P(
    InputManager, DevicePaths,
    testing::Values(
        DeviceCase{"RightTrigger",
                   true,
                   [] { Pad(GamepadAxis::RightTrigger, 1.0f); },
                   {.acceleration = 1.0f}},
        DeviceCase{"LeftTrigger",
                   true,
                   [] { Pad(GamepadAxis::LeftTrigger, 1.0f); },
                   {.brakeReverse = 1.0f}},
        DeviceCase{
            "LeftStick", true, [] { Pad(GamepadAxis::LeftX, 1.0f); }, {.targetHorizontal = 1.0f}},
        DeviceCase{"RightStick", true, [] { Pad(GamepadAxis::RightY, -1.0f); }, {.pitch = -1.0f}},
        DeviceCase{"SouthButton", true, [] { Key(KeyCode::JoystickButton0); }, {.handBrake = true}},
        DeviceCase{"LeftStickPress", true, [] { Key(KeyCode::JoystickButton8); }, {.boost = true}},
        DeviceCase{"KeysStillSteer", true, [] { Key(KeyCode::A); }, {.targetHorizontal = -1.0f}},
        DeviceCase{"KeysStillThrottle", true, [] { Key(KeyCode::W); }, {.acceleration = 1.0f}}),
    [](const auto& info) { return std::string(info.param.name); });

// At ten units per second and 0.02 s frames the steering moves 0.2 a frame. The first frame only
// reads the target, three more bring the steering to 0.6 and another two to 1.0.
TEST(VehicleInputSteering, FullLockIsReachedAtTenPerSecond) {
    ControlTestRig rig;
    game::CarController* car = rig.AddParkedCar("car", 0.0f);
    CarControllerInput* input = rig.AddBoundInput(*car);
    ControlTestRig::Press(KeyCode::D);
    // The steering follows the target read in the frame before.
    rig.Steps(1);
    EXPECT_FLOAT_EQ(input->Horizontal(), 0.0f);
    rig.Steps(3);
    EXPECT_NEAR(input->Horizontal(), 3 * 0.02f * input->HorizontalSpeeds, 1e-5f);
    rig.Steps(2);
    EXPECT_FLOAT_EQ(input->Horizontal(), 1.0f);
}

struct CommandCase {
    const char* name;
    bool useInputManager;
    KeyCode key;
    // What the command did: counted by the test.
    enum class Effect { ChangeView, Reset, GearUp } effect;
};

class DeviceCommands : public testing::TestWithParam<CommandCase> {};

TEST_P(DeviceCommands, APressRunsItsCommandOnce) {
    const CommandCase& c = GetParam();
    ControlTestRig rig;
    game::CarController* car = rig.AddParkedCar("car", 0.0f);
    // Manual shifting keeps the gearbox from changing gear by itself, so a different gear can be
    // put down to the command.
    car->Gearbox.AutomaticGearBox = false;
    CarControllerInput* input = rig.AddBoundInput(*car);
    input->UseBindingsFromInputManager = c.useInputManager;
    int views = 0;
    int resets = 0;
    input->OnChangeViewAction.Add([&views] { ++views; });
    car->BeforeResetVehicleAction.Add([&resets] { ++resets; });
    const int gear = car->CurrentGear();
    ControlTestRig::Press(c.key);
    // The key stays down for all three frames, so a command that followed the held state instead
    // of the press would run more than once.
    rig.Steps(3);
    EXPECT_EQ(views, c.effect == CommandCase::Effect::ChangeView ? 1 : 0);
    EXPECT_EQ(resets, c.effect == CommandCase::Effect::Reset ? 1 : 0);
    EXPECT_EQ(car->CurrentGear(), c.effect == CommandCase::Effect::GearUp ? gear + 1 : gear);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, DeviceCommands,
    testing::Values(
        CommandCase{"C", false, KeyCode::C, CommandCase::Effect::ChangeView},
        CommandCase{"R", false, KeyCode::R, CommandCase::Effect::Reset},
        CommandCase{"LeftShift", false, KeyCode::LeftShift, CommandCase::Effect::GearUp},
        CommandCase{"RightStickPress", true, KeyCode::JoystickButton9,
                    CommandCase::Effect::ChangeView},
        CommandCase{"Back", true, KeyCode::JoystickButton6, CommandCase::Effect::Reset},
        CommandCase{"RightShoulder", true, KeyCode::JoystickButton5, CommandCase::Effect::GearUp}),
    [](const auto& info) { return std::string(info.param.name); });

struct DpadCase {
    KeyCode button;
    bool up, down, left, right;
};

class DirectionPad : public testing::TestWithParam<DpadCase> {};

TEST_P(DirectionPad, OnlyTheFirstFrameOfAPressRaisesItsFlag) {
    const DpadCase& c = GetParam();
    ControlTestRig rig;
    game::CarController* car = rig.AddParkedCar("car", 0.0f);
    CarControllerInput* input = rig.AddBoundInput(*car);
    input->UseBindingsFromInputManager = true;
    ControlTestRig::Press(c.button);
    rig.Steps(1);
    EXPECT_EQ(input->DpadUpDown, c.up);
    EXPECT_EQ(input->DpadDownDown, c.down);
    EXPECT_EQ(input->DpadLeftDown, c.left);
    EXPECT_EQ(input->DpadRightDown, c.right);
    // The button is still held in this second frame; the flags must drop because the press is no
    // longer new.
    rig.Steps(1);
    EXPECT_FALSE(input->DpadUpDown || input->DpadDownDown || input->DpadLeftDown ||
                 input->DpadRightDown);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, DirectionPad,
    testing::Values(DpadCase{KeyCode::JoystickButton11, true, false, false, false},
                    DpadCase{KeyCode::JoystickButton12, false, true, false, false},
                    DpadCase{KeyCode::JoystickButton13, false, false, true, false},
                    DpadCase{KeyCode::JoystickButton14, false, false, false, true}));

}  // namespace
}  // namespace control_tests

namespace control_tests {
namespace {

// Held or idle devices must not keep clearing the wheelie's stabilise flag
// and hold ramp: the brake and hand brake act on press and release only.
TEST(VehicleInputWheelie, HeldPedalsDoNotResetTheHoldEveryFrame) {
    // S has to work as the brake in both binding sets, and a new rig per pass keeps one car's
    // wheelie state out of the next.
    for (bool useInputManager : {false, true}) {
        ControlTestRig rig;
        game::CarController* car = rig.AddParkedCar("car", 0.0f);
        CarControllerInput* input = rig.AddBoundInput(*car);
        input->UseBindingsFromInputManager = useInputManager;
        ControlTestRig::Press(KeyCode::S);
        rig.Steps(1);
        EXPECT_TRUE(car->Wheelie.BrakeWheeli);
        // Written by hand after the press was handled, so both values serve as markers: a reset
        // repeated while S is held would wipe them in the next three frames.
        car->Wheelie.Stabilization = true;
        car->Wheelie.LerpStart = 0.5f;
        rig.Steps(3);
        EXPECT_TRUE(car->Wheelie.Stabilization);
        EXPECT_FLOAT_EQ(car->Wheelie.LerpStart, 0.5f);
        ControlTestRig::Release(KeyCode::S);
        rig.Steps(1);
        EXPECT_FALSE(car->Wheelie.BrakeWheeli);
        // The release is an event of its own and clears the ramp, taking LerpStart from 0.5 to 0.
        EXPECT_FLOAT_EQ(car->Wheelie.LerpStart, 0.0f);
    }
}

}  // namespace
}  // namespace control_tests
