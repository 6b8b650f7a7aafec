/*
 * Checks the vehicle base on bodies placed by hand: drift angle, direction and speed, the speed in
 * the player's unit, the visibility answer, the reset and the bounds. Each test builds its own
 * VehicleTestRig, and with it its own world. The motion, speed and visibility tests set the body,
 * step the world and then read the vehicle, while the reset is called directly and read back
 * without a step. The measurement system is the one setting changed outside the rig, so the speed
 * test puts it back.
 */
#include "VehicleTestRig.h"

#include "game/common/B.h"
#include "game/vehicle/VehicleController.h"

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace vehicle_tests {
namespace {

using engine::Vector3;

struct MotionCase {
    const char* label;
    Vector3 localVelocity;
    // Signed degrees between the vehicle's forward axis and its motion, positive to the right: {3,
    // 0, -1} gives atan2(3, -1) = 108.435.
    float angle;
    // 1 for forwards, -1 for backwards, 0 for too slow to tell.
    int direction;
};

class VehicleMotion : public testing::TestWithParam<MotionCase> {};

TEST_P(VehicleMotion, MeasuresDriftAngleAndDirection) {
    const MotionCase& c = GetParam();
    VehicleTestRig rig;
    // Turned, so that the measurement is seen to be in the vehicle's own frame.
    game::VehicleController* vehicle =
        rig.AddVehicle({.position = {0, 30, 0}, .withWheels = false, .useGravity = false});
    vehicle->transform().SetRotation(engine::Euler(0, 30, 0));
    vehicle->RB()->SetVelocity(vehicle->transform().TransformDirection(c.localVelocity));
    // The step lets the vehicle measure the velocity just set. Gravity is off, so the fall does
    // not add to it and the speed can be compared to within 1e-3.
    rig.Steps(1);
    EXPECT_NEAR(std::abs(vehicle->VelocityAngle()), std::abs(c.angle), 0.5f);
    // Straight back, 180 and -180 are the same angle and rounding may pick either sign, so the
    // sign is compared only below 179 degrees.
    if (std::abs(c.angle) < 179.0f) {
        EXPECT_EQ(vehicle->VelocityAngle() >= 0.0f, c.angle >= 0.0f) << "right is positive";
    }
    EXPECT_EQ(vehicle->VehicleDirection(), c.direction);
    EXPECT_NEAR(vehicle->CurrentSpeed(), engine::Magnitude(c.localVelocity), 1e-3f);
}

// Creeping at 0.5 m/s still counts as standing while 2 m/s backwards does not, so the standstill
// limit lies between them. Falling has no sideways or forward part: its angle is 0, yet its 8 m/s
// count as speed and give direction 1. The labels become test names, so they must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, VehicleMotion,
                         testing::Values(MotionCase{"standing", {0, 0, 0}, 0.0f, 0},
                                         MotionCase{"creeping", {0, 0, 0.5f}, 0.0f, 0},
                                         MotionCase{"forwards", {0, 0, 10}, 0.0f, 1},
                                         MotionCase{"backwards", {0, 0, -2}, 180.0f, -1},
                                         MotionCase{"sliding_right", {5, 0, 5}, 45.0f, 1},
                                         MotionCase{"sliding_left", {-5, 0, 5}, -45.0f, 1},
                                         MotionCase{"falling_only", {0, -8, 0}, 0.0f, 1},
                                         MotionCase{
                                             "sliding_back_right", {3, 0, -1}, 108.435f, -1}),
                         [](const auto& info) { return std::string(info.param.label); });

struct SpeedCase {
    game::MeasurementSystem system;
    float expected;
};

class VehicleSpeedInHour : public testing::TestWithParam<SpeedCase> {};

TEST_P(VehicleSpeedInHour, ConvertsTenMetresPerSecond) {
    VehicleTestRig rig;
    game::VehicleController* vehicle =
        rig.AddVehicle({.position = {0, 30, 0}, .withWheels = false, .useGravity = false});
    vehicle->RB()->SetVelocity({0, 0, 10});
    rig.Steps(1);
    // The settings outlive the test, so the old unit is kept and restored. The check in between is
    // an EXPECT, which lets a failing case still reach the restore.
    const game::MeasurementSystem saved = game::B::GameSettings().EnumMeasurementSystem;
    // Changed after the step and with no further step, so the unit has to be applied when
    // SpeedInHour is read.
    game::B::GameSettings().EnumMeasurementSystem = GetParam().system;
    EXPECT_NEAR(vehicle->SpeedInHour(), GetParam().expected, 1e-4f);
    game::B::GameSettings().EnumMeasurementSystem = saved;
}

// 10 m/s * 3.6 = 36 km/h, and 10 m/s * 2.2369363 = 22.369363 mph.
INSTANTIATE_TEST_SUITE_P(Table, VehicleSpeedInHour,
                         testing::Values(SpeedCase{game::MeasurementSystem::KM, 36.0f},
                                         SpeedCase{game::MeasurementSystem::Mile, 22.369363f}));

TEST(VehicleVisibility, AnswerIsKeptForHalfASecond) {
    VehicleTestRig rig;
    // Without wheels nothing else asks, so the test alone decides when the cache is filled.
    game::VehicleController* vehicle =
        rig.AddVehicle({.position = {0, 30, 0}, .withWheels = false, .useGravity = false});
    engine::GameObject* eye = engine::GameObject::Create("Eye");
    eye->transform().SetPosition({0, 31, -12});
    eye->AddComponent<engine::Camera>();
    rig.Steps(1);
    // This first question fills the cache, and the half second counts from here.
    ASSERT_TRUE(vehicle->VehicleIsVisible()) << "the camera looks straight at it";
    // Now behind the camera, which sits at z = -12 and looks towards +z.
    vehicle->transform().SetPosition({0, 30, -100});
    rig.Steps(5);
    EXPECT_TRUE(vehicle->VehicleIsVisible()) << "0.1 s later the cached answer stands";
    // 5 + 21 steps make 0.52 s since the first answer. The question in between must not renew the
    // cache, or only 0.42 s would have passed and the old answer would still stand.
    rig.Steps(21);
    EXPECT_FALSE(vehicle->VehicleIsVisible()) << "after half a second it is asked again";
}

TEST(VehicleReset, OnItsSideStandsUpTwoMetresHigherWithTheSameHeading) {
    VehicleTestRig rig;
    game::VehicleController* vehicle = rig.AddVehicle();
    rig.Seconds(0.5f);
    vehicle->RB()->SetPosition({3, 0.9f, 7});
    // Rolled by 90 degrees with a heading of 40, so the reset has to drop the roll and keep the
    // yaw.
    vehicle->RB()->SetRotation(engine::Euler(0, 40, 90));
    vehicle->RB()->SetVelocity({1, 2, 3});
    vehicle->RB()->SetAngularVelocity({0.5f, 0, 1});
    std::vector<std::string> calls;
    vehicle->BeforeResetVehicleAction.Add([&] { calls.push_back("before"); });
    vehicle->AfterResetVehicleAction.Add([&] {
        calls.push_back("after");
        EXPECT_NEAR(vehicle->RB()->position().y, 2.9f, 1e-4f) << "moved before the after-event";
    });

    // No step follows before the checks, so the events, the new pose and the zeroed velocities
    // must be in place when the call returns. The height goes from 0.9 to 2.9.
    vehicle->ResetVehicle();

    EXPECT_EQ(calls, (std::vector<std::string>{"before", "after"}));
    EXPECT_NEAR(engine::Distance(vehicle->RB()->position(), {3, 2.9f, 7}), 0.0f, 1e-4f);
    EXPECT_NEAR(engine::Dot(vehicle->transform().up(), engine::Vectors::up), 1.0f, 1e-4f);
    EXPECT_NEAR(engine::EulerAngles(vehicle->RB()->rotation()).y, 40.0f, 0.01f);
    EXPECT_EQ(vehicle->RB()->velocity(), engine::Vectors::zero);
    EXPECT_EQ(vehicle->RB()->angularVelocity(), engine::Vectors::zero);
}

TEST(VehicleBounds, EncloseTheRenderers) {
    VehicleTestRig rig;
    game::VehicleController* vehicle = rig.AddVehicle();
    EXPECT_NEAR(vehicle->Size(), 4.2f, 1e-3f);
    // Extents are half sizes: the body is 1.8 wide and 1.2 high.
    EXPECT_NEAR(vehicle->Bounds().extents.x, 0.9f, 1e-3f);
    EXPECT_NEAR(vehicle->Bounds().extents.y, 0.6f, 1e-3f);
    // Asserted, because front() on an empty list is undefined.
    ASSERT_EQ(vehicle->BaseViews.size(), 1u) << "the largest renderer is the base view";
    EXPECT_TRUE(vehicle->BaseViews.front());
}

}  // namespace
}  // namespace vehicle_tests
