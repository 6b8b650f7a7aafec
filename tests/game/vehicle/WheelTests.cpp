/*
 * Drops a wheeled vehicle onto the test ground, lets its suspension settle, and then checks what a
 * wheel reads from the ground and passes to its collider. Most tests write a wheel's public
 * fields, step the world and compare the result; reset and steering act at once and are checked
 * without a step. Wheel 0 is a steered front wheel and wheel 2 a driven rear one, following the
 * order in which the rig mounts them.
 */
#include "VehicleTestRig.h"

#include "game/vehicle/Wheel.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

#include <gtest/gtest.h>

namespace vehicle_tests {
namespace {

// The object has a collider but no vehicle above it. One step gives the wheel time to notice, log
// the error and be gone from the object.
TEST(VehicleWheel, WithoutAVehicleRemovesItself) {
    VehicleTestRig rig;
    engine::GameObject* loose = engine::GameObject::Create("Loose");
    loose->AddComponent<engine::WheelCollider>();
    loose->AddComponent<game::Wheel>();
    rig.Steps(1);
    EXPECT_EQ(loose->GetComponent<game::Wheel>(), nullptr);
    EXPECT_TRUE(rig.world().log().Contains(engine::LogLevel::Error,
                                           "[Wheel] Parents without CarController"));
}

TEST(VehicleWheel, InTheAirReportsNothing) {
    VehicleTestRig rig;
    game::VehicleController* vehicle = rig.AddVehicle();
    rig.Seconds(0.5f);
    game::Wheel& wheel = *vehicle->Wheels.front();
    // The wheel has to be grounded with its suspension in use first; otherwise the zeros below
    // could simply be values that were never written.
    ASSERT_TRUE(wheel.IsGrounded());
    ASSERT_GT(wheel.SuspensionPos, 0.0f);
    // Planting 0.7 shows that the slip is actively cleared in the air and not just left alone. At
    // 40 m up, two steps of 0.02 s are far too short for the car to fall back to the ground.
    wheel.CurrentForwardSlip = wheel.CurrentSidewaysSlip = wheel.SlipNormalized = 0.7f;
    vehicle->RB()->SetPosition({0, 40, 0});
    rig.Steps(2);
    EXPECT_FALSE(wheel.IsGrounded());
    for (float value : {wheel.CurrentForwardSlip, wheel.CurrentSidewaysSlip, wheel.SlipNormalized,
                        wheel.ForwardSlipNormalized, wheel.SidewaysSlipNormalized,
                        wheel.SuspensionPos, wheel.PrevSuspensionPos, wheel.SuspensionPosDiff}) {
        EXPECT_EQ(value, 0.0f);
    }
    EXPECT_EQ(wheel.CurrentGroundConfig()->GroundType, game::GroundType::Asphalt)
        << "the default surface";
    EXPECT_FALSE(vehicle->VehicleIsGrounded());
}

TEST(VehicleWheel, ReadsTheSurfaceUnderIt) {
    VehicleTestRig rig;
    // The patch covers z = 25 to 35 and the axles stand at 28.65 and 31.35, so all four wheels
    // rest on sand. Its top is 1 cm above the asphalt that also lies there.
    rig.AddGroundPatch({0, 0.01f, 30}, {10, 1, 10}, game::GroundType::Sand);
    game::VehicleController* vehicle = rig.AddVehicle({.position = {0, 0.6f, 30}});
    rig.Seconds(0.5f);
    for (const auto& wheel : vehicle->Wheels) {
        EXPECT_EQ(wheel->CurrentGroundConfig()->GroundType, game::GroundType::Sand);
        EXPECT_FLOAT_EQ(wheel->GroundStiffness, 0.5f) << "the surface's stiffness comes along";
    }
}

// Each step closes 0.04 of the gap between the applied and the wanted torque: from 0 to 40, then
// 40 + 0.04 * 960 = 78.4. Three seconds later the gap has shrunk to about 2, without overshooting
// 1000. Letting go skips this easing and reaches exactly 0 in one step.
TEST(VehicleWheel, BrakeBitesProgressivelyAndReleasesAtOnce) {
    VehicleTestRig rig;
    game::VehicleController* vehicle = rig.AddVehicle();
    rig.Seconds(0.2f);
    game::Wheel& wheel = *vehicle->Wheels.front();
    engine::WheelCollider& collider = *wheel.WheelCollider();
    wheel.CurrentBrakeTorque = 1000.0f;
    rig.Steps(1);
    EXPECT_NEAR(collider.brakeTorque(), 40.0f, 1e-3f) << "0.04 of the way in one 0.02 s step";
    rig.Steps(1);
    EXPECT_NEAR(collider.brakeTorque(), 40.0f + 0.04f * 960.0f, 1e-3f);
    rig.Seconds(3.0f);
    EXPECT_GT(collider.brakeTorque(), 990.0f);
    EXPECT_LE(collider.brakeTorque(), 1000.0f);
    wheel.CurrentBrakeTorque = 0.0f;
    rig.Steps(1);
    EXPECT_EQ(collider.brakeTorque(), 0.0f);
}

TEST(VehicleWheel, TemperatureRisesWhileSlippingAndFallsWithGrip) {
    VehicleTestRig rig;
    game::VehicleController* vehicle = rig.AddVehicle();
    rig.Seconds(0.5f);
    // A burnout: the braked front holds the car while a rear wheel spins.
    vehicle->Wheels[0]->CurrentBrakeTorque = vehicle->Wheels[1]->CurrentBrakeTorque = 5000.0f;
    // While the wheel slips, its temperature climbs by about 0.1 per second: 0.5 after 5 s, and
    // after 10.5 s it is held at the cap of 1.
    game::Wheel& wheel = *vehicle->Wheels[2];
    wheel.SetMotorTorque(3000.0f);
    rig.Seconds(5.0f);
    ASSERT_TRUE(wheel.HasForwardSlip());
    EXPECT_NEAR(wheel.WheelTemperature, 0.5f, 0.02f);
    rig.Seconds(5.5f);
    EXPECT_FLOAT_EQ(wheel.WheelTemperature, 1.0f);
    // Grip returns when the car rolls freely: the spin stops, then the car coasts.
    wheel.SetMotorTorque(0.0f);
    // Cutting the torque alone could leave the wheel spinning, so its own brake stops it first.
    // All brakes are then released and the body is given 6 m/s, so the wheels roll along with the
    // road instead of slipping.
    wheel.CurrentBrakeTorque = 5000.0f;
    rig.Seconds(2.5f);
    for (const auto& each : vehicle->Wheels) {
        each->CurrentBrakeTorque = 0.0f;
    }
    vehicle->RB()->SetVelocity({0, 0, 6});
    rig.Seconds(1.0f);
    ASSERT_FALSE(wheel.HasForwardSlip() || wheel.HasSideSlip());
    const float cooling = wheel.WheelTemperature;
    // Some cooling has already happened by now, so the fall is measured from the current value.
    // Starting above 0.8 leaves room for a drop of 0.5 without touching the floor at 0; the last
    // 5.5 s then run into that floor.
    ASSERT_GT(cooling, 0.8f);
    rig.Seconds(5.0f);
    EXPECT_NEAR(wheel.WheelTemperature, cooling - 0.5f, 0.02f);
    rig.Seconds(5.5f);
    EXPECT_EQ(wheel.WheelTemperature, 0.0f);
}

TEST(VehicleWheel, ResetClearsSlipAndSurface) {
    VehicleTestRig rig;
    rig.AddGroundPatch({0, 0.01f, 30}, {10, 1, 10}, game::GroundType::Sand);
    game::VehicleController* vehicle = rig.AddVehicle({.position = {0, 0.6f, 30}});
    rig.Seconds(0.5f);
    game::Wheel& wheel = *vehicle->Wheels.front();
    wheel.CurrentForwardSlip = wheel.CurrentSidewaysSlip = wheel.SlipNormalized = 0.4f;
    // No step follows the reset, so the wheel itself must clear its slip and go back to the
    // default asphalt, although the car is still over the sand patch.
    vehicle->ResetVehicle();
    EXPECT_EQ(wheel.CurrentForwardSlip, 0.0f);
    EXPECT_EQ(wheel.CurrentSidewaysSlip, 0.0f);
    EXPECT_EQ(wheel.SlipNormalized, 0.0f);
    EXPECT_EQ(wheel.CurrentGroundConfig()->GroundType, game::GroundType::Asphalt);
}

struct SteerCase {
    float steerPercent;
    float expected;
};

class VehicleWheelSteering : public testing::TestWithParam<SteerCase> {};

TEST_P(VehicleWheelSteering, TakesItsShareOfTheAngle) {
    VehicleTestRig rig;
    game::VehicleController* vehicle = rig.AddVehicle();
    game::Wheel& wheel = *vehicle->Wheels.front();
    wheel.SteerPercent = GetParam().steerPercent;
    // The 7 degrees are a marker. A wheel with a share of 0 must leave the collider's angle alone,
    // so 7 remains; writing 0 * 20 would show up as 0. Other shares scale the angle, for example
    // 0.5 * 20 = 10, and a negative share steers the opposite way.
    wheel.WheelCollider()->SetSteerAngle(7.0f);
    wheel.SetSteerAngle(20.0f);
    EXPECT_FLOAT_EQ(wheel.WheelCollider()->steerAngle(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, VehicleWheelSteering,
                         testing::Values(SteerCase{1.0f, 20.0f}, SteerCase{0.5f, 10.0f},
                                         SteerCase{-1.0f, -20.0f}, SteerCase{0.0f, 7.0f}));

}  // namespace
}  // namespace vehicle_tests
