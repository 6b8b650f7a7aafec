/*
 * Arranges a wheelie record on a parked car, calls operations of the car's input, and checks what
 * they write into the record, the car and the input. The two sides meet in the record: a test sets
 * the fields that steer a decision, such as Map or Index, before the call and reads the result
 * after it. Parameterised suites feed these steps from tables, one case struct per suite. Button,
 * stick and brake calls are checked straight after they return, while the spin-trick tests also
 * step frames, since an armed trick is kept or dropped in the frame update.
 */
#include "game/control/CarControllerInput.h"
#include "game/control/ControlTestRig.h"
#include "game/vehicle/wheelie/WheelieSetup.h"

#include <gtest/gtest.h>
#include <functional>
#include <vector>

namespace control_tests {
namespace {

using engine::KeyCode;
using game::CarControllerInput;
using game::WheelieSetup;

// A bound input on a parked car whose wheelie record the test arranges.
struct WheelieRig {
    // Must stay the first member: the others are initialised in declaration order, and each uses
    // members above it.
    ControlTestRig rig;
    game::CarController* car = rig.AddParkedCar("bike", 0.0f);
    CarControllerInput* input = rig.AddBoundInput(*car);
    WheelieSetup& wheelie = car->Wheelie;
};

// The button flags and timers a wheelie operation writes.
struct Flags {
    // Order counts, since FlagsOf and the expected rows fill this struct by position. Swapping two
    // members of the same type still compiles but compares the wrong values.
    bool stabilization;
    bool boolTimeWheeli;
    bool buttonWheeli;
    float timeWheeli;
    float timeRotationViewWheel;
    float forceButtonPressed;
    float acceleration;
    float wheelieAcceleration;
};

Flags FlagsOf(const WheelieRig& r) {
    return {r.wheelie.Stabilization, r.wheelie.BoolTimeWheeli,        r.wheelie.ButtonWheeli,
            r.wheelie.TimeWheeli,    r.wheelie.TimeRotationViewWheel, r.wheelie.ForceButtonPressed,
            r.input->Acceleration(), r.wheelie.Acceleration};
}

// Gives the fields starting values that make a write visible: a release brings the force from 3 to
// 1 and both timers to 0. BoolTimeWheeli and the accelerations are left as they start, so false or
// 0 there may also mean untouched.
void Dirty(WheelieRig& r) {
    r.wheelie.Stabilization = true;
    r.wheelie.ButtonWheeli = true;
    r.wheelie.TimeWheeli = 0.7f;
    r.wheelie.TimeRotationViewWheel = 0.4f;
    r.wheelie.ForceButtonPressed = 3.0f;
}

struct SequenceCase {
    const char* name;
    int pose;
    float fixedMapWheelie;
    std::function<void(CarControllerInput&)> operations;
    Flags expected;
};

class WheelieSequences : public testing::TestWithParam<SequenceCase> {};

TEST_P(WheelieSequences, WriteTheirFlagsIntoTheRecord) {
    const SequenceCase& c = GetParam();
    WheelieRig r;
    Dirty(r);
    r.wheelie.Index = c.pose;
    r.wheelie.FixedMapWheelie = c.fixedMapWheelie;
    c.operations(*r.input);
    const Flags got = FlagsOf(r);
    EXPECT_EQ(got.stabilization, c.expected.stabilization);
    EXPECT_EQ(got.boolTimeWheeli, c.expected.boolTimeWheeli);
    EXPECT_EQ(got.buttonWheeli, c.expected.buttonWheeli);
    EXPECT_FLOAT_EQ(got.timeWheeli, c.expected.timeWheeli);
    EXPECT_FLOAT_EQ(got.timeRotationViewWheel, c.expected.timeRotationViewWheel);
    EXPECT_FLOAT_EQ(got.forceButtonPressed, c.expected.forceButtonPressed);
    EXPECT_FLOAT_EQ(got.acceleration, c.expected.acceleration);
    EXPECT_FLOAT_EQ(got.wheelieAcceleration, c.expected.wheelieAcceleration);
}

// Untouched values keep what Dirty wrote: stabilise on, latched button,
// timers 0.7 and 0.4, force 3.
INSTANTIATE_TEST_SUITE_P(
    Operations, WheelieSequences,
    testing::Values(SequenceCase{"ButtonPress",
                                 0,
                                 0.0f,
                                 [](auto& in) { in.ButtonWheeli(true); },
                                 {false, true, true, 0.7f, 0.0f, 3.0f, 1.0f, 1.0f}},
                    SequenceCase{"ButtonPressInNoThrottlePose",
                                 9,
                                 0.0f,
                                 [](auto& in) { in.ButtonWheeli(true); },
                                 {false, true, true, 0.7f, 0.0f, 3.0f, 0.0f, 0.0f}},
                    SequenceCase{"ButtonPressRelease",
                                 0,
                                 0.0f,
                                 [](auto& in) {
                                     in.ButtonWheeli(true);
                                     // The release zeroes the throttle and both timers and sets
                                     // the force to 1. Stabilise stays off because the press
                                     // cleared it; the next row calls Bool(false) alone and keeps
                                     // it on.
                                     in.ButtonWheeli(false);
                                 },
                                 {false, false, false, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f}},
                    SequenceCase{"BoolKeepsStabilise",
                                 0,
                                 0.0f,
                                 [](auto& in) { in.Bool(false); },
                                 {true, false, false, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f}},
                    SequenceCase{"StickGrauBelowThreshold",
                                 0,
                                 0.3f,
                                 [](auto& in) { in.SetBoolGrau(true); },
                                 {true, false, true, 0.7f, 0.4f, 3.0f, 0.0f, 0.0f}},
                    SequenceCase{"StickGrauAboveThreshold",
                                 0,
                                 0.31f,
                                 [](auto& in) { in.SetBoolGrau(true); },
                                 {true, true, true, 0.7f, 0.0f, 3.0f, 1.0f, 1.0f}},
                    SequenceCase{"StickGrauReleaseAboveThreshold",
                                 0,
                                 0.5f,
                                 [](auto& in) {
                                     // At 0.5 the press gets through. The rows above put the limit
                                     // between 0.3, where the record keeps what Dirty wrote, and
                                     // 0.31, where the press acts.
                                     in.SetBoolGrau(true);
                                     // A release passes the same gate, as the next row shows: at
                                     // 0.1 it changes nothing and the button stays latched. Here
                                     // it clears the button but, unlike the ButtonWheeli pair,
                                     // leaves stabilise on.
                                     in.SetBoolGrau(false);
                                 },
                                 {true, false, false, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f}},
                    SequenceCase{"StickGrauReleaseBelowThreshold",
                                 0,
                                 0.1f,
                                 [](auto& in) { in.SetBoolGrau(false); },
                                 {true, false, true, 0.7f, 0.4f, 3.0f, 0.0f, 0.0f}},
                    SequenceCase{"JoystickWheelie",
                                 0,
                                 0.0f,
                                 [](auto& in) { in.WheelieJoystck(true); },
                                 {true, true, true, 0.7f, 0.0f, 3.0f, 1.0f, 1.0f}},
                    SequenceCase{"JoystickWheelieRelease",
                                 0,
                                 0.0f,
                                 [](auto& in) {
                                     // Works with fixedMapWheelie at 0, so this path has no such
                                     // limit, and it leaves stabilise as it found it.
                                     in.WheelieJoystck(true);
                                     in.WheelieJoystck(false);
                                 },
                                 {true, false, false, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WheelieOperations, TheButtonRaisesTheRiderPoseTriggerWithItsState) {
    WheelieRig r;
    std::vector<bool> raised;
    r.input->OnRiderPoseTrigger.Add([&raised](bool pressed) { raised.push_back(pressed); });
    r.input->ButtonWheeli(true);
    r.input->ButtonWheeli(false);
    // AnimACC raises the same trigger as the button, which gives the third entry.
    r.input->AnimACC(true);
    // The outer parentheses keep the preprocessor from splitting the braced list into extra macro
    // arguments.
    EXPECT_EQ(raised, (std::vector<bool>{true, false, true}));
}

TEST(WheelieOperations, WithoutAVehicleTheyWriteNothing) {
    ControlTestRig rig;
    auto* input = engine::GameObject::Create("Input")->AddComponent<CarControllerInput>();
    int raised = 0;
    input->OnRiderPoseTrigger.Add([&raised](bool) { ++raised; });
    input->ButtonWheeli(true);
    input->ActiveStabilization(true);
    input->AddAcc();
    EXPECT_EQ(raised, 0);
    EXPECT_FLOAT_EQ(input->Acceleration(), 0.0f);
    EXPECT_EQ(input->IntAcc, 0);
}

struct GearCase {
    int gear;
    float expectedMultiplication;
};

class StabiliseGears : public testing::TestWithParam<GearCase> {};

// ActiveStabilization uses the gear twice: it picks the ramp multiplication from the gear engaged
// at the call, then puts the car in first. The lookup has to come before the reset, or gear 3
// would give the 6 of first gear instead of 3.
TEST_P(StabiliseGears, SetTheHoldRampFromTheGearAndFallBackToFirst) {
    WheelieRig r;
    // 2.5 is none of the values listed for gears 1 to 5, so finding it afterwards means the field
    // was not written.
    r.wheelie.TimeStartMultiplication = 2.5f;
    r.car->currentGear = GetParam().gear;
    r.input->ActiveStabilization(true);
    EXPECT_TRUE(r.wheelie.Stabilization);
    EXPECT_FLOAT_EQ(r.wheelie.TimeStartMultiplication, GetParam().expectedMultiplication);
    EXPECT_EQ(r.car->currentGear, 1);
    r.input->ActiveStabilization(false);
    EXPECT_FALSE(r.wheelie.Stabilization);
}

// Higher gears get a smaller multiplication, from 6 in first to 1 in fifth. Outside 1 to 5 the old
// value stays.
INSTANTIATE_TEST_SUITE_P(Gears, StabiliseGears,
                         testing::Values(GearCase{1, 6.0f}, GearCase{2, 4.0f}, GearCase{3, 3.0f},
                                         GearCase{4, 2.0f}, GearCase{5, 1.0f}, GearCase{0, 2.5f},
                                         GearCase{6, 2.5f}, GearCase{-1, 2.5f}));

struct StickStabiliseCase {
    float map;
    bool press;
    bool expectedStabilization;
    bool expectedBoolTimeWheeli;
};

class StickStabilise : public testing::TestWithParam<StickStabiliseCase> {};

TEST_P(StickStabilise, ActsOnlyWithTheFrontRaised) {
    const StickStabiliseCase& c = GetParam();
    WheelieRig r;
    r.wheelie.WheelieJoystick = true;
    r.wheelie.Map = c.map;
    // Starts as the opposite of what the call asks for, so that a write cannot be missed.
    r.wheelie.Stabilization = !c.press;
    r.wheelie.BoolTimeWheeli = true;
    r.input->ActiveStabilization(c.press);
    EXPECT_EQ(r.wheelie.Stabilization, c.expectedStabilization);
    EXPECT_EQ(r.wheelie.BoolTimeWheeli, c.expectedBoolTimeWheeli);
}

// At 0.05 neither press nor release changes either flag. At 0.2 a press turns stabilise on, and a
// release turns it off together with BoolTimeWheeli.
INSTANTIATE_TEST_SUITE_P(Map, StickStabilise,
                         testing::Values(StickStabiliseCase{0.05f, true, false, true},
                                         StickStabiliseCase{0.05f, false, true, true},
                                         StickStabiliseCase{0.2f, true, true, true},
                                         StickStabiliseCase{0.2f, false, false, false}));

struct BrakeCase {
    const char* name;
    float value;
    float map;
    bool zerinho;
    // Stays 0 during the spin trick although the pedal is down; CurrentBrake still records the
    // pedal, 0.8 in that row.
    float expectedBrakeReverse;
    bool expectedBrakeWheeli;
    // Needs both a pressed pedal and a raised front: true at map 0.5, false at 0.05. BrakeWheeli
    // needs the pedal alone.
    bool expectedOnBrake;
};

class BrakeReturn : public testing::TestWithParam<BrakeCase> {};

TEST_P(BrakeReturn, RecordsTheBrakeAndRestartsTheHoldRamp) {
    const BrakeCase& c = GetParam();
    WheelieRig r;
    r.wheelie.Map = c.map;
    r.wheelie.Zerinho = c.zerinho;
    r.wheelie.LerpStart = 0.6f;
    r.input->SetBrakeReverse(c.value);
    EXPECT_FLOAT_EQ(r.wheelie.CurrentBrake, c.value);
    EXPECT_FLOAT_EQ(r.input->BrakeReverse(), c.expectedBrakeReverse);
    EXPECT_EQ(r.wheelie.BrakeWheeli, c.expectedBrakeWheeli);
    EXPECT_EQ(r.wheelie.OnBrake, c.expectedOnBrake);
    EXPECT_FLOAT_EQ(r.wheelie.LerpStart, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Pedal, BrakeReturn,
    testing::Values(BrakeCase{"BrakeInWheelie", 1.0f, 0.5f, false, 1.0f, true, true},
                    BrakeCase{"BrakeFrontDown", 1.0f, 0.05f, false, 1.0f, true, false},
                    BrakeCase{"BrakeDuringSpinTrick", 0.8f, 0.5f, true, 0.0f, true, true},
                    BrakeCase{"Release", 0.0f, 0.5f, false, 0.0f, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The brake lowers the front whatever else is held, the throttle too.
TEST(BrakeReturn, TheButtonBrakeReturnsWithOrWithoutThrottle) {
    for (float throttle : {0.0f, 1.0f}) {
        WheelieRig r;
        r.input->SetAcceleration(throttle);
        r.wheelie.LerpStart = 0.5f;
        r.input->BrakeWheeli(true);
        EXPECT_TRUE(r.wheelie.BrakeWheeli) << "throttle " << throttle;
        EXPECT_FLOAT_EQ(r.wheelie.LerpStart, 0.0f);
    }
}

TEST(BrakeReturn, TheBrakePedalEndsAHeldWheelie) {
    WheelieRig r;
    r.wheelie.Map = 0.6f;
    r.wheelie.Stabilization = true;
    // A zero value goes through the same setter first, which shows that the call by itself does
    // not end the hold; half pedal then does.
    r.input->SetBrakeReverse(0.0f);
    EXPECT_TRUE(r.wheelie.Stabilization) << "no brake, the hold stays";
    r.input->SetBrakeReverse(0.5f);
    EXPECT_FALSE(r.wheelie.Stabilization);
}

TEST(BrakeReturn, BrakingAtAStandstillHandsAManualWheelieGearboxBack) {
    for (bool manualWheelie : {false, true}) {
        WheelieRig r;
        r.wheelie.Gearbox = manualWheelie;
        // Starts off, so the check reads directly: the automatic comes back on when
        // wheelie.Gearbox was set, and stays off otherwise.
        r.car->Gearbox.AutomaticGearBox = false;
        r.input->SetBrakeReverse(1.0f);
        EXPECT_EQ(r.car->Gearbox.AutomaticGearBox, manualWheelie);
    }
}

struct HandBrakeCase {
    float map;
    bool zerinho;
    bool expectedHandBrake;
    bool expectedBrakeWheeli;
};

class HandBrake : public testing::TestWithParam<HandBrakeCase> {};

TEST_P(HandBrake, BringsADeepWheelieDownAndEndsStabilise) {
    const HandBrakeCase& c = GetParam();
    WheelieRig r;
    r.wheelie.Map = c.map;
    r.wheelie.Zerinho = c.zerinho;
    r.wheelie.Stabilization = true;
    r.input->SetHandBrake(true);
    EXPECT_EQ(r.input->HandBrake(), c.expectedHandBrake);
    EXPECT_EQ(r.wheelie.BrakeWheeli, c.expectedBrakeWheeli);
    EXPECT_FALSE(r.wheelie.Stabilization);
}

INSTANTIATE_TEST_SUITE_P(Map, HandBrake,
                         testing::Values(HandBrakeCase{0.9f, false, true, true},
                                         HandBrakeCase{0.5f, false, true, false},
                                         HandBrakeCase{0.9f, true, false, true}));

TEST(NoThrottlePose, EveryThrottleRequestGivesNone) {
    WheelieRig r;
    r.wheelie.Index = CarControllerInput::kNoThrottlePose;
    r.input->SetAcceleration(1.0f);
    EXPECT_FLOAT_EQ(r.input->Acceleration(), 0.0f);
    r.input->Bool(true);
    EXPECT_FLOAT_EQ(r.input->Acceleration(), 0.0f);
    r.wheelie.Acceleration = 1.0f;
    r.input->AnimACC(true);
    EXPECT_FLOAT_EQ(r.wheelie.Acceleration, 0.0f);
}

// The spin trick: quick accelerator releases while holding full lock.
struct SpinCase {
    const char* name;
    float mapAngle;
    // Time between the two AddAcc calls: 0.2 arms the trick, 0.4 is too long.
    float secondsBetweenReleases;
    bool expectedRunning;
};

class SpinTrick : public testing::TestWithParam<SpinCase> {};

TEST_P(SpinTrick, ArmsOnTwoQuickReleasesAndRunsWhileItsConditionHolds) {
    const SpinCase& c = GetParam();
    WheelieRig r;
    r.wheelie.MapAngle = c.mapAngle;
    ControlTestRig::Press(KeyCode::D);
    // Runs a frame with the key held before the first release, because AddAcc counts only under
    // full lock.
    r.rig.Steps(1);
    r.input->AddAcc();
    r.rig.Seconds(c.secondsBetweenReleases);
    r.input->AddAcc();
    // The second release may arm the trick; this frame then runs it or drops it, depending on
    // MapAngle.
    r.rig.Steps(1);
    EXPECT_EQ(r.wheelie.Zerinho, c.expectedRunning);
    EXPECT_FLOAT_EQ(r.input->Acceleration(), c.expectedRunning ? 1.0f : 0.0f);
    EXPECT_FLOAT_EQ(r.wheelie.Acceleration, c.expectedRunning ? 1.0f : 0.0f);
    if (c.expectedRunning) {
        // Easing the steering ends it and closes the throttle.
        ControlTestRig::Release(KeyCode::D);
        r.rig.Steps(1);
        EXPECT_FALSE(r.wheelie.Zerinho);
        EXPECT_FLOAT_EQ(r.input->Acceleration(), 0.0f);
        EXPECT_EQ(r.input->IntAcc, 0);
        EXPECT_FALSE(r.input->Action);
    }
}

// Two limits on MapAngle are at work: 0.5 does not arm, 0.6 arms but does not run, and 0.8 does
// both. This suite sees the first two alike; the next test tells arming apart through Action.
INSTANTIATE_TEST_SUITE_P(Releases, SpinTrick,
                         testing::Values(SpinCase{"QuickReleasesFrontHigh", 0.8f, 0.2f, true},
                                         SpinCase{"SlowReleases", 0.8f, 0.4f, false},
                                         SpinCase{"FrontTooLowToRun", 0.6f, 0.2f, false},
                                         SpinCase{"FrontTooLowToArm", 0.5f, 0.2f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SpinTrick, ArmedBelowTheRunAngleItEndsInTheNextFrame) {
    WheelieRig r;
    r.wheelie.MapAngle = 0.6f;
    ControlTestRig::Press(KeyCode::D);
    r.rig.Steps(1);
    r.input->AddAcc();
    r.input->AddAcc();
    // Arming happens inside the second AddAcc, before another frame runs, which is why Action is
    // checked both before and after the step.
    EXPECT_TRUE(r.input->Action);
    r.rig.Steps(1);
    EXPECT_FALSE(r.input->Action);
    EXPECT_EQ(r.input->IntAcc, 0);
}

TEST(SpinTrick, ReleasesWithoutFullLockDoNotCount) {
    WheelieRig r;
    r.wheelie.MapAngle = 0.8f;
    r.input->AddAcc();
    EXPECT_EQ(r.input->IntAcc, 0);
}

}  // namespace
}  // namespace control_tests
