/*
 * Drives whole cars over the ground and checks broad behaviour: standing still, accelerating
 * through the gears, braking straight, drifting and losing grip on sand. Unlike exact torque
 * checks, these allow wide ranges, because the results come out of the physics over many steps.
 * Most tests first let the car settle, then bring it to speed with AccelerateTo and switch the
 * controls for the part they measure.
 */
#include "VehicleTestRig.h"

#include "game/vehicle/Wheel.h"

#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace vehicle_tests {
namespace {

// Turns km/h into m/s by multiplication: 100 km/h becomes about 27.8.
constexpr float kKmh = 1.0f / 3.6f;

// Full throttle until the speed is reached (or the time runs out); the gears used on the way.
std::set<int> AccelerateTo(VehicleTestRig& rig, game::CarController& car, float speed,
                           float maxSeconds) {
    // The throttle is still pressed when this returns, so a caller that wants to brake or coast
    // has to release it.
    VehicleTestRig::ControlOf(car)->acceleration = 1.0f;
    std::set<int> gears;
    for (int step = 0; step < static_cast<int>(maxSeconds / VehicleTestRig::kFixedStep); ++step) {
        rig.Steps(1);
        // Recorded before the speed check, so the gear of the final step is counted too.
        gears.insert(car.CurrentGear());
        if (car.CurrentSpeed() >= speed) {
            break;
        }
    }
    return gears;
}

TEST(VehicleCarDriving, StandsOnItsWheels) {
    VehicleTestRig rig;
    game::CarController* car = rig.AddCar();
    rig.Seconds(1.5f);
    EXPECT_TRUE(car->VehicleIsGrounded());
    EXPECT_LT(car->CurrentSpeed(), 0.05f);
    // 0 means neither forwards nor backwards.
    EXPECT_EQ(car->VehicleDirection(), 0);
    for (const auto& wheel : car->Wheels) {
        EXPECT_TRUE(wheel->IsGrounded());
        EXPECT_NEAR(wheel->SuspensionPos, 0.5f, 0.1f) << "rests near its target position";
        EXPECT_EQ(wheel->CurrentGroundConfig()->GroundType, game::GroundType::Asphalt);
    }
}

TEST(VehicleCarDriving, FullThrottlePassesOneHundredShiftingThroughFourGears) {
    VehicleTestRig rig;
    game::CarController* car = rig.AddCar();
    rig.Seconds(0.5f);
    std::set<int> gears = AccelerateTo(rig, *car, 100.0f * kKmh, 25.0f);
    EXPECT_GE(car->CurrentSpeed(), 100.0f * kKmh);
    // The second run goes on from the speed the first one reached, and merging adds its gears to
    // the same set.
    gears.merge(AccelerateTo(rig, *car, 150.0f * kKmh, 15.0f));
    // Neutral and reverse may be in the set as well, so the count takes forward gears alone.
    EXPECT_GE(std::count_if(gears.begin(), gears.end(), [](int gear) { return gear > 0; }), 4);
    EXPECT_NEAR(car->VelocityAngle(), 0.0f, 2.0f) << "straight on";
}

TEST(VehicleCarDriving, BrakesToAStopInAStraightLine) {
    VehicleTestRig rig;
    game::CarController* car = rig.AddCar();
    rig.Seconds(0.5f);
    AccelerateTo(rig, *car, 100.0f * kKmh, 25.0f);
    TestControl* control = VehicleTestRig::ControlOf(*car);
    control->acceleration = 0.0f;
    control->brake = 1.0f;
    const engine::Vector3 start = car->transform().position();
    int steps = 0;
    // The bound of 500 steps is 10 s, well beyond the 6 s allowed below, so a car that brakes too
    // slowly fails on the time and does not loop for ever.
    while (car->CurrentSpeed() > 0.3f && steps < 500) {
        rig.Steps(1);
        ++steps;
    }
    const engine::Vector3 travelled = car->transform().position() - start;
    EXPECT_LT(car->CurrentSpeed(), 0.3f);
    EXPECT_LT(steps * VehicleTestRig::kFixedStep, 6.0f);
    EXPECT_LT(std::abs(travelled.x), 1.0f) << "no swerve";
    // The lower bound catches a stop too sudden for tyres from 100 km/h, the upper one brakes that
    // are too weak.
    EXPECT_GT(travelled.z, 20.0f);
    EXPECT_LT(travelled.z, 80.0f);
}

TEST(VehicleCarDriving, HandBrakeInATurnDrifts) {
    VehicleTestRig rig;
    game::CarController* car = rig.AddCar();
    rig.Seconds(0.5f);
    AccelerateTo(rig, *car, 55.0f * kKmh, 15.0f);
    TestControl* control = VehicleTestRig::ControlOf(*car);
    control->horizontal = 1.0f;
    control->handBrake = true;
    float largestDrift = 0.0f;
    for (int step = 0; step < 75; ++step) {
        rig.Steps(1);
        // The peak is kept because the car may straighten again before the 75 steps are over, and
        // the absolute value accepts a slide to either side.
        largestDrift = std::max(largestDrift, std::abs(car->VelocityAngle()));
    }
    EXPECT_GT(largestDrift, 15.0f) << "the rear steps out";
    bool slipping = false;
    for (const auto& wheel : car->Wheels) {
        // One slipping wheel is enough, sideways or forwards.
        slipping = slipping || wheel->HasSideSlip() || wheel->HasForwardSlip();
    }
    EXPECT_TRUE(slipping);
}

TEST(VehicleCarDriving, SandSlowsTheCar) {
    float speeds[2] = {0.0f, 0.0f};
    float slips[2] = {0.0f, 0.0f};
    // Run 0 is the plain ground and run 1 the sand. Each has a rig of its own, so nothing carries
    // over and the two differ by the patch alone.
    for (int sand = 0; sand < 2; ++sand) {
        VehicleTestRig rig;
        if (sand == 1) {
            rig.AddGroundPatch({0, 0.01f, 40}, {20, 1, 100}, game::GroundType::Sand);
        }
        game::CarController* car = rig.AddCar();
        rig.Seconds(0.5f);
        VehicleTestRig::ControlOf(*car)->acceleration = 1.0f;
        for (int step = 0; step < 150; ++step) {
            rig.Steps(1);
            // Wheel 2 is driven, so its peak slip shows how far the tyre spins under full
            // throttle.
            slips[sand] = std::max(slips[sand], car->Wheels[2]->ForwardSlipNormalized);
        }
        speeds[sand] = car->CurrentSpeed();
    }
    EXPECT_LT(speeds[1], speeds[0] * 0.9f) << "less grip, less pull";
    EXPECT_GT(slips[1], slips[0]) << "the driven wheels spin more";
}

}  // namespace
}  // namespace vehicle_tests
