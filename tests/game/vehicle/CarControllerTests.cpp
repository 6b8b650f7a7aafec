/*
 * Pins down the car controller's gearbox, engine and brakes with exact numbers. Most tests hang
 * the car in the air without gravity, give it a speed and control input, run a few fixed steps and
 * read gear, rpm or torque, so tyres and ground do not blur the result. Control input and speed
 * must be set before the step that is meant to use them. The tables list the thresholds, and the
 * last test puts the car back on the ground to check the reset.
 */
#include "VehicleTestRig.h"

#include "game/vehicle/Wheel.h"

#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vehicle_tests {
namespace {

// A car hanging in the air without gravity keeps whatever speed a test gives it.
CarOptions Floating() {
    return {.position = {0, 50, 0}, .useGravity = false};
}

// The velocity is along world z, which is the car's forward direction as it is spawned here.
void Hold(game::CarController& car, float speed) {
    car.RB()->SetVelocity({0, 0, speed});
}

TEST(VehicleCarGearbox, GearRatiosIncludeTheMainRatio) {
    VehicleTestRig rig;
    game::CarController* car = rig.AddCar(Floating());
    const std::vector<float>& ratios = car->AllGearsRatio();
    // Two extra entries come before the forward gears, reverse and neutral, so a gear sits at its
    // number plus one: reverse -1 at index 0, neutral at 1, first at 2.
    ASSERT_EQ(ratios.size(), car->Gearbox.GearsRatio.size() + 2);
    EXPECT_FLOAT_EQ(ratios[0], -car->Gearbox.ReversGearRatio * car->Gearbox.MainRatio);
    EXPECT_FLOAT_EQ(ratios[1], 0.0f);
    for (size_t k = 0; k < car->Gearbox.GearsRatio.size(); ++k) {
        EXPECT_FLOAT_EQ(ratios[k + 2], car->Gearbox.GearsRatio[k] * car->Gearbox.MainRatio);
    }
    EXPECT_EQ(car->DriveWheels().size(), 2u);
    EXPECT_EQ(car->SteeringWheels().size(), 2u);
    // The engine's torque is split between the two driven wheels, hence the division by two.
    EXPECT_FLOAT_EQ(car->MaxMotorTorque, car->Engine.MaxMotorTorque / 2.0f);
}

struct NeutralCase {
    const char* label;
    float throttle;
    float brake;
    float speed;
    int expected;
};

// Starts from neutral with the automatic gearbox and checks the gear it chooses from pedals and
// speed.
class VehicleGearFromNeutral : public testing::TestWithParam<NeutralCase> {};

TEST_P(VehicleGearFromNeutral, AutomaticGearboxPicksTheGear) {
    const NeutralCase& c = GetParam();
    VehicleTestRig rig;
    game::CarController* car = rig.AddCar(Floating());
    TestControl* control = VehicleTestRig::ControlOf(*car);
    control->acceleration = c.throttle;
    control->brake = c.brake;
    Hold(*car, c.speed);
    rig.Steps(2);
    EXPECT_EQ(car->CurrentGear(), c.expected);
}

// The same full brake selects reverse when standing but leaves the car in neutral at speed 10, so
// a rolling car is not thrown into reverse.
INSTANTIATE_TEST_SUITE_P(Table, VehicleGearFromNeutral,
                         testing::Values(NeutralCase{"brake_selects_reverse", 0, 1, 0, -1},
                                         NeutralCase{"throttle_selects_first", 1, 0, 0, 1},
                                         NeutralCase{"nothing_stays_neutral", 0, 0, 0, 0},
                                         NeutralCase{"no_reverse_while_rolling", 0, 1, 10, 0}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(VehicleCarGearbox, ReleasingThrottleBelowOneMetrePerSecondReturnsToNeutral) {
    VehicleTestRig rig;
    game::CarController* car = rig.AddCar(Floating());
    TestControl* control = VehicleTestRig::ControlOf(*car);
    control->acceleration = 1.0f;
    rig.Steps(2);
    // Without first gear engaged here, the neutral expected at the end would prove nothing.
    ASSERT_EQ(car->CurrentGear(), 1);
    control->acceleration = 0.0f;
    // 0.5 lies under the limit of one metre per second named by the test.
    Hold(*car, 0.5f);
    rig.Steps(2);
    EXPECT_EQ(car->CurrentGear(), 0);
}

struct PrevGearCase {
    const char* label;
    int gear;
    float speed;
    int expected;
};

class VehiclePrevGear : public testing::TestWithParam<PrevGearCase> {};

TEST_P(VehiclePrevGear, StepsDownWhereAllowed) {
    const PrevGearCase& c = GetParam();
    VehicleTestRig rig;
    game::CarController* car = rig.AddCar(Floating());
    // With the automatic gearbox on, the step below could change the gear that the test has just
    // set.
    car->Gearbox.AutomaticGearBox = false;
    car->SetCurrentGear(c.gear);
    Hold(*car, c.speed);
    // One step lets the controller take in the held speed before PrevGear is asked for.
    rig.Steps(1);
    car->PrevGear();
    EXPECT_EQ(car->CurrentGear(), c.expected);
}

// Neutral gives way to reverse when standing but not at 10, and reverse is the lowest gear. The
// last row fixes the boundary: at a speed of exactly 1, second gear stays.
INSTANTIATE_TEST_SUITE_P(Table, VehiclePrevGear,
                         testing::Values(PrevGearCase{"first_at_10_to_neutral", 1, 10, 0},
                                         PrevGearCase{"neutral_at_10_stays", 0, 10, 0},
                                         PrevGearCase{"neutral_standing_to_reverse", 0, 0, -1},
                                         PrevGearCase{"third_at_10_to_second", 3, 10, 2},
                                         PrevGearCase{"first_standing_to_neutral", 1, 0, 0},
                                         PrevGearCase{"reverse_stays", -1, 0, -1},
                                         PrevGearCase{"exactly_one_stays", 2, 1, 2}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(VehicleCarGearbox, ChangesAreIgnoredDuringAShiftAndAnnounced) {
    VehicleTestRig rig;
    game::CarController* car = rig.AddCar(Floating());
    car->Gearbox.AutomaticGearBox = false;
    std::vector<int> announced;
    car->OnChangeGearAction.Add([&](int gear) { announced.push_back(gear); });
    car->NextGear();
    // Comes while the first shift is still running and is dropped, not queued, so the gear stays
    // at 1. PrevGear is dropped in the same way.
    car->NextGear();
    EXPECT_EQ(car->CurrentGear(), 1);
    EXPECT_TRUE(car->InChangeGear());
    car->PrevGear();
    EXPECT_EQ(car->CurrentGear(), 1);
    // Long enough for the shift to finish, so the next change is accepted.
    rig.Seconds(0.4f);
    car->NextGear();
    EXPECT_EQ(car->CurrentGear(), 2);
    // Selecting the gear already engaged announces nothing. The list therefore holds one entry for
    // each real change, 1 and 2.
    car->SetCurrentGear(2);
    EXPECT_EQ(announced, (std::vector<int>{1, 2}));
}

TEST(VehicleCarEngine, RevLimiterCutsAtItsThresholdAndDropsToItsTarget) {
    VehicleTestRig rig;
    game::CarController* car = rig.AddCar(Floating());
    // A manual gearbox keeps the car in neutral, where the engine revs freely up to the limiter.
    car->Gearbox.AutomaticGearBox = false;
    VehicleTestRig::ControlOf(*car)->acceleration = 1.0f;
    int steps = 0;
    float previous = car->EngineRPM();
    // Keeps the rpm from before the latest step. That value must be below the threshold and the
    // new one at or above it, which shows that the cut came on the first step to reach it. The
    // bound of 500 ends the loop if the limiter never acts.
    while (!car->InCutOff && steps < 500) {
        previous = car->EngineRPM();
        rig.Steps(1);
        ++steps;
    }
    ASSERT_TRUE(car->InCutOff) << "free revving in neutral reaches the limiter";
    EXPECT_GE(car->EngineRPM(), car->Engine.CutOffRPM);
    EXPECT_LT(previous, car->Engine.CutOffRPM);
    EXPECT_FLOAT_EQ(car->CutOffTimer, 0.1f);
    std::vector<float> cut;
    while (car->InCutOff && cut.size() < 20) {
        cut.push_back(car->EngineRPM());
        rig.Steps(1);
    }
    // A hold of 0.1 s is 5 steps of 0.02 s; the tolerance accepts 4 to 6 samples, since a timer
    // can run out one step early or late.
    EXPECT_NEAR(static_cast<float>(cut.size()) * VehicleTestRig::kFixedStep, 0.1f, 0.021f)
        << "the limiter holds for 0.1 s";
    // Written as i + 1 < size because size() - 1 would wrap to a huge number for an empty list.
    for (size_t i = 0; i + 1 < cut.size(); ++i) {
        EXPECT_LT(cut[i + 1], cut[i]) << "pulled towards 6400 at step " << i;
        EXPECT_GT(cut[i + 1], 6400.0f);
    }
    // Released at exactly 6400, then free revving moves on within the same step.
    const float released = engine::Mathf::Lerp(6400.0f, car->Engine.MaxRPM,
                                               car->Engine.RPMEngineToRPMWheelsFast * 0.02f);
    EXPECT_NEAR(car->EngineRPM(), released, 0.5f);
}

class VehicleSpeedLimit : public testing::TestWithParam<float> {};

TEST_P(VehicleSpeedLimit, TorqueFadesFromHalfTheLimitToZeroAtIt) {
    const float speed = GetParam();
    VehicleTestRig rig;
    CarOptions options = Floating();
    options.speedLimit = 40.0f;
    game::CarController* car = rig.AddCar(options);
    Hold(*car, speed);
    rig.Steps(1);
    // With a limit of 40 the fade starts at 20: 30 gives 0.5, 39 gives 0.05 and 40 gives 0. The
    // maximum keeps 55 at 0 where the formula alone would give -0.75.
    const float expected = speed <= 20.0f ? 1.0f : std::max(0.0f, (40.0f - speed) / 20.0f);
    EXPECT_NEAR(car->SpeedLimitFactor(), expected, 1e-4f);
    // Evaluated at the rpm the engine has after the step, in thousands, so the check does not
    // depend on a fixed engine speed.
    const float curve = car->Engine.MotorTorqueFromRpmCurve.Evaluate(car->EngineRPM() * 0.001f);
    EXPECT_NEAR(car->CurrentMotorTorque(), curve * expected, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Speeds, VehicleSpeedLimit,
                         testing::Values(0.0f, 10.0f, 20.0f, 30.0f, 39.0f, 40.0f, 55.0f));

struct AbsCase {
    float abs;
    float slip;
    bool released;
};

// Gives one wheel a chosen slip under full braking and checks that the brake is released on that
// wheel alone.
class VehicleAntiLock : public testing::TestWithParam<AbsCase> {};

TEST_P(VehicleAntiLock, ReleasesAWheelPastItsSlipThreshold) {
    const AbsCase& c = GetParam();
    VehicleTestRig rig;
    CarOptions options = Floating();
    options.abs = c.abs;
    game::CarController* car = rig.AddCar(options);
    Hold(*car, 20.0f);
    VehicleTestRig::ControlOf(*car)->brake = 1.0f;
    car->SetCurrentGear(1);
    // The drivetrain reads the slip before the wheel measures it again this step.
    car->Wheels[0]->ForwardSlipNormalized = c.slip;
    rig.Steps(1);
    const float full = car->Wheels[0]->MaxBrakeTorque;
    EXPECT_FLOAT_EQ(car->Wheels[0]->CurrentBrakeTorque, c.released ? 0.0f : full);
    EXPECT_FLOAT_EQ(car->Wheels[1]->CurrentBrakeTorque, full) << "the other wheels keep braking";
    EXPECT_EQ(car->ABSIsActive(), c.released);
}

// With abs at 1 a slip of 1.5 still brakes and 1.7 releases. At 2 a slip of 0.5 is already enough,
// and at 0 the system is off, so even a slip of 5 keeps the full torque.
INSTANTIATE_TEST_SUITE_P(Table, VehicleAntiLock,
                         testing::Values(AbsCase{1.0f, 1.7f, true}, AbsCase{1.0f, 1.5f, false},
                                         AbsCase{0.0f, 5.0f, false}, AbsCase{2.0f, 0.5f, true}));

class VehicleWheelieBrake : public testing::TestWithParam<float> {};

// WheelieMap is written by hand since a car has no wheelie to set it. It multiplies the brake
// torque directly: 0.5 halves it and 0 leaves none, while brakeKZ stays at 1 throughout.
TEST_P(VehicleWheelieBrake, ScalesTheBrakeTorque) {
    VehicleTestRig rig;
    game::CarController* car = rig.AddCar(Floating());
    Hold(*car, 20.0f);
    car->SetCurrentGear(1);
    VehicleTestRig::ControlOf(*car)->brake = 1.0f;
    for (const auto& wheel : car->Wheels) {
        wheel->WheelieMap = GetParam();
    }
    rig.Steps(1);
    for (const auto& wheel : car->Wheels) {
        EXPECT_FLOAT_EQ(wheel->CurrentBrakeTorque, wheel->MaxBrakeTorque * GetParam());
        EXPECT_FLOAT_EQ(wheel->brakeKZ, 1.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Maps, VehicleWheelieBrake, testing::Values(1.0f, 0.5f, 0.075f, 0.0f));

// The last two fields are the expected shares of MaxBrakeTorque on a driven and an undriven wheel.
struct BrakeCase {
    const char* label;
    float throttle;
    float brake;
    bool handBrake;
    float speed;
    float driven;
    float undriven;
};

class VehicleBrakeInputs : public testing::TestWithParam<BrakeCase> {};

TEST_P(VehicleBrakeInputs, ShareTheBrakeOverTheWheels) {
    const BrakeCase& c = GetParam();
    VehicleTestRig rig;
    game::CarController* car = rig.AddCar(Floating());
    car->Gearbox.AutomaticGearBox = false;
    // First gear on a manual gearbox keeps the pedals from selecting another gear, so they act as
    // throttle and brake alone.
    car->SetCurrentGear(1);
    Hold(*car, c.speed);
    TestControl* control = VehicleTestRig::ControlOf(*car);
    control->acceleration = c.throttle;
    control->brake = c.brake;
    control->handBrake = c.handBrake;
    rig.Steps(1);
    const float full = car->Wheels[0]->MaxBrakeTorque;
    // Wheel 2 is one of the driven pair and wheel 0 is not; one wheel stands for each pair.
    EXPECT_FLOAT_EQ(car->Wheels[2]->CurrentBrakeTorque, full * c.driven);
    EXPECT_FLOAT_EQ(car->Wheels[0]->CurrentBrakeTorque, full * c.undriven);
}

// The hand brake gives 0.8 on both pairs. Both pedals at a speed of 2 free the driven wheels and
// hold the others, which is a burnout; the same pedals at 10 brake all of them fully.
INSTANTIATE_TEST_SUITE_P(
    Table, VehicleBrakeInputs,
    testing::Values(BrakeCase{"plain", 0, 0.6f, false, 10, 0.6f, 0.6f},
                    BrakeCase{"hand_brake_all_wheels", 0, 0, true, 10, 0.8f, 0.8f},
                    BrakeCase{"burnout_holds_the_front", 1, 1, false, 2, 0.0f, 1.0f},
                    BrakeCase{"both_pedals_at_speed", 1, 1, false, 10, 1.0f, 1.0f}),
    [](const auto& info) { return std::string(info.param.label); });

// A car may be built without a control source. It must then read as having no input at all, and a
// full second passes without the engine starting.
TEST(VehicleCarEngine, WithoutControlSourceItNeitherStartsNorDrives) {
    VehicleTestRig rig;
    CarOptions options = Floating();
    options.withControl = false;
    options.engineOn = false;
    game::CarController* car = rig.AddCar(options);
    rig.Seconds(1.0f);
    EXPECT_FALSE(car->EngineIsOn());
    EXPECT_EQ(car->EngineRPM(), 0.0f);
    EXPECT_EQ(car->CurrentAcceleration(), 0.0f);
    EXPECT_EQ(car->HorizontalControl(), 0.0f);
    EXPECT_FALSE(car->InHandBrake());
}

// Follows a start in time: the delay of 0.5 s is announced at once, after about 0.2 s the rpm is
// climbing but still under idle, and after about 0.6 s the engine is on. The throttle stays
// pressed throughout, yet there is one announcement.
TEST(VehicleCarEngine, ThrottleStartsTheEngineAfterItsDelay) {
    VehicleTestRig rig;
    CarOptions options = Floating();
    options.engineOn = false;
    game::CarController* car = rig.AddCar(options);
    std::vector<float> delays;
    car->OnStartEngineAction.Add([&](float delay) { delays.push_back(delay); });
    VehicleTestRig::ControlOf(*car)->acceleration = 1.0f;
    rig.Steps(1);
    EXPECT_EQ(delays, (std::vector<float>{0.5f}));
    EXPECT_FALSE(car->EngineIsOn());
    rig.Seconds(0.2f);
    EXPECT_GT(car->EngineRPM(), 0.0f);
    EXPECT_LT(car->EngineRPM(), car->MinRPM());
    rig.Seconds(0.4f);
    EXPECT_TRUE(car->EngineIsOn());
    EXPECT_EQ(delays.size(), 1u) << "one start sequence at a time";
    int stops = 0;
    car->OnStopEngineAction.Add([&] { ++stops; });
    // Stopping has no delay: the engine state, the rpm and the callback are all checked without
    // another step.
    car->StopEngine();
    EXPECT_FALSE(car->EngineIsOn());
    EXPECT_EQ(car->EngineRPM(), 0.0f);
    EXPECT_EQ(stops, 1);
}

TEST(VehicleCarEngine, BlockedControlIgnoresTheSource) {
    VehicleTestRig rig;
    game::CarController* car = rig.AddCar(Floating());
    TestControl* control = VehicleTestRig::ControlOf(*car);
    control->acceleration = 1.0f;
    control->horizontal = 1.0f;
    control->handBrake = true;
    // The block is set after the inputs, so it has to override input that is already there as well
    // as what comes later.
    car->SetBlockControl(true);
    rig.Steps(3);
    EXPECT_EQ(car->CurrentAcceleration(), 0.0f);
    EXPECT_EQ(car->HorizontalControl(), 0.0f);
    EXPECT_FALSE(car->InHandBrake());
}

TEST(VehicleCarReset, ReturnsToNeutralAtIdle) {
    VehicleTestRig rig;
    game::CarController* car = rig.AddCar();
    VehicleTestRig::ControlOf(*car)->acceleration = 1.0f;
    rig.Seconds(2.0f);
    // Guards the test: a car still in neutral would pass the check after the reset without one.
    ASSERT_GT(car->CurrentGear(), 0);
    // No step follows, so the reset has to take effect within the call itself.
    car->ResetVehicle();
    EXPECT_EQ(car->CurrentGear(), 0);
    EXPECT_EQ(car->EngineRPM(), car->MinRPM());
}

}  // namespace
}  // namespace vehicle_tests
