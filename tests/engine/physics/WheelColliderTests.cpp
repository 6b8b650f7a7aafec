/*
 * Tests wheels by what a vehicle on them does: how it settles, drives, brakes, slides and recovers
 * from a hard landing, plus the friction curve by itself. WheelRig is both the scene and the
 * vehicle, so its base class is ready before its constructor makes the ground, the body and the
 * wheels. Tests that drive, brake or push the rig on the road let it settle first, then set a
 * speed or a torque. They read slip through NextHit, which itself advances the simulation by a
 * step.
 */
#include "PhysicsScene.h"

#include "engine/physics/WheelCollider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace physics_tests {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// A 1000 kg box on four wheels, facing +z, resting on a large floor.
class WheelRig : public PhysicsScene {
public:
    static constexpr float kRadius = 0.35f;
    static constexpr float kMass = 1000.0f;

    WheelRig() {
        Ground(1000.0f);
        body = BoxBody("Rig", Vector3(0, 0.6f, 0), Vector3(1.8f, 0.5f, 4.0f), kMass);
        // The first wheel made is the one at x = -0.8, z = 1.4; NextHit and the tests that use
        // wheels.front() read this one.
        for (float x : {-0.8f, 0.8f}) {
            for (float z : {1.4f, -1.4f}) {
                GameObject* mount = GameObject::Create("Wheel");
                mount->transform().SetParent(&body->transform(), false);
                mount->transform().SetLocalPosition(Vector3(x, 0, z));
                WheelCollider* wheel = mount->AddComponent<WheelCollider>();
                wheel->SetRadius(kRadius);
                wheels.push_back(wheel);
            }
        }
    }

    float ForwardSpeed() const { return Dot(body->velocity(), body->transform().forward()); }
    void SetMotor(float torque) {
        for (WheelCollider* wheel : wheels) {
            wheel->SetMotorTorque(torque);
        }
    }
    void SetBrake(float torque) {
        for (WheelCollider* wheel : wheels) {
            wheel->SetBrakeTorque(torque);
        }
    }
    // The slip of the first wheel in the next step.
    WheelHit NextHit() {
        Steps(1);
        WheelHit hit;
        // EXPECT is used because the ASSERT macros need a function that returns void. Without
        // ground contact the hit comes back as GetGroundHit left it.
        EXPECT_TRUE(wheels.front()->GetGroundHit(hit));
        return hit;
    }

    Rigidbody* body = nullptr;
    std::vector<WheelCollider*> wheels;
};

TEST(WheelCollider, RigSettlesNearTheSuspensionTarget) {
    WheelRig rig;
    rig.Seconds(3.0);
    float shared = 0.0f;
    for (WheelCollider* wheel : rig.wheels) {
        ASSERT_TRUE(wheel->isGrounded());
        Vector3 centre;
        Quaternion turned;
        wheel->GetWorldPose(centre, turned);
        // How far the wheel hangs below its mount. A targetPosition of 0.5 leaves half the
        // suspension distance as travel; 1 would leave none.
        const float travel = wheel->transform().position().y - centre.y;
        const float target =
            (1.0f - wheel->suspensionSpring().targetPosition) * wheel->suspensionDistance();
        EXPECT_NEAR(travel, target, 0.02f);
        EXPECT_NEAR(centre.y, WheelRig::kRadius, 0.02f) << "the tyre stands on the floor";
        // The mounts are symmetric about the body's centre, so each carries a quarter, 1000 / 4 =
        // 250 kg.
        EXPECT_NEAR(wheel->sprungMass(), WheelRig::kMass / 4, 1.0f);
        shared += wheel->sprungMass();
    }
    EXPECT_NEAR(shared, WheelRig::kMass, 0.5f);
    EXPECT_LT(Magnitude(rig.body->velocity()), 0.01f);
}

TEST(WheelCollider, AWheelCreepingMillimetresASecondDoesNotReadAsSliding) {
    WheelRig rig;
    rig.Seconds(1.0);
    // 5 mm/s sideways against 2 mm/s forwards is a slip angle of atan(5 / 2), about 1.19 rad; at
    // such speeds the reading has to stay far below that raw angle.
    rig.body->SetVelocity(Vector3(0.005f, 0, 0.002f));
    const WheelHit hit = rig.NextHit();
    EXPECT_LT(std::abs(hit.sidewaysSlip), 0.06f);
    EXPECT_LT(std::abs(hit.forwardSlip), 0.06f);
}

TEST(WheelCollider, MotorTorqueDrivesAndFreeRollingSpinMatchesTheGround) {
    WheelRig rig;
    rig.Seconds(1.0);
    // 2500 N·m over a 0.35 m radius asks for about 7100 N at the tread, while a wheel carries 250
    // kg, roughly 2450 N of weight, so the tyre has to slip.
    rig.SetMotor(2500.0f);
    EXPECT_LT(rig.NextHit().forwardSlip, -0.05f) << "driving hard slips negative";
    // Within the tyres' grip the rig speeds up without spinning its wheels away.
    rig.SetMotor(300.0f);
    // Four wheels at 300 / 0.35 give about 3430 N, or 3.4 m/s² for 1000 kg; three seconds of that
    // lead to about 10 m/s, twice the limit below.
    rig.Seconds(3.0);
    EXPECT_GT(rig.ForwardSpeed(), 5.0f);
    rig.SetMotor(0.0f);
    rig.Seconds(1.0);
    const float speed = rig.ForwardSpeed();
    ASSERT_GT(speed, 5.0f);
    for (WheelCollider* wheel : rig.wheels) {
        // Revolutions per minute to radians per second, times the radius: at 10 m/s a 0.35 m wheel
        // turns at about 28.6 rad/s, or 273 rpm.
        const float surface = wheel->rpm() * 2.0f * kPi / 60.0f * wheel->radius();
        EXPECT_NEAR(surface, speed, 0.02f * speed);
    }
}

TEST(WheelCollider, FullBrakeFromTwentyMetresPerSecondStops) {
    WheelRig rig;
    rig.Seconds(1.0);
    rig.body->SetVelocity(Vector3(0, 0, 20));
    // Gives the wheels, which were standing still, time to spin up to road speed before the brake
    // is applied.
    rig.Seconds(0.5);
    ASSERT_GT(rig.ForwardSpeed(), 18.0f);
    rig.SetBrake(6000.0f);
    EXPECT_GT(rig.NextHit().forwardSlip, 0.05f) << "braking hard slips positive";
    rig.Seconds(5.0);
    EXPECT_LT(std::abs(rig.ForwardSpeed()), 0.05f);
    for (WheelCollider* wheel : rig.wheels) {
        EXPECT_NEAR(wheel->rpm(), 0.0f, 1e-3f);
    }
}

TEST(WheelCollider, PushedSidewaysTheTyresSlipAndHoldTheBody) {
    WheelRig rig;
    rig.Seconds(1.0);
    rig.body->SetVelocity(Vector3(2, 0, 5));
    const WheelHit hit = rig.NextHit();
    // Sliding towards the right: a positive slip angle near atan(2 / 5).
    EXPECT_GT(hit.sidewaysSlip, 0.1f);
    EXPECT_LT(hit.sidewaysSlip, std::atan2(2.0f, 5.0f) + 0.05f);
    EXPECT_GT(Dot(hit.sidewaysDir, Vector3(1, 0, 0)), 0.99f);
    rig.Seconds(1.0);
    EXPECT_LT(std::abs(rig.body->velocity().x), 0.1f);
}

TEST(WheelCollider, SpinsInTheAirAndReportsNoGround) {
    WheelRig rig;
    rig.body->transform().SetPosition(Vector3(0, 20, 0));
    rig.body->SetUseGravity(false);
    WheelCollider& wheel = *rig.wheels.front();
    wheel.SetMotorTorque(10.0f);
    rig.Steps(10);
    WheelHit hit;
    EXPECT_FALSE(wheel.GetGroundHit(hit));
    EXPECT_FALSE(wheel.isGrounded());
    const float inertia = 0.5f * wheel.mass() * wheel.radius() * wheel.radius();
    EXPECT_GT(wheel.rpm(), 0.0f);
    // Upper bound from the torque alone: torque / inertia is the angular acceleration, times ten
    // steps of kStep is the spin in rad/s, times 60 / (2 * pi) is rpm. Damping keeps the wheel
    // below it.
    EXPECT_LE(wheel.rpm(), 10.0f / inertia * 10 * float(kStep) * 60 / (2 * kPi) + 1e-3f);
}

struct LayoutCase {
    const char* label;
    std::vector<Vector3> mounts;
    Vector3 centerOfMass;
};

class SprungMass : public testing::TestWithParam<LayoutCase> {};

TEST_P(SprungMass, SharesAddUpToTheBodyAndBalanceAboutItsCentreOfMass) {
    PhysicsScene scene;
    PhysicsScene::Ground();
    const float mass = 300.0f;
    Rigidbody* body = PhysicsScene::BoxBody("Body", Vector3(0, 0.6f, 0), Vector3(0.4f), mass);
    body->SetCenterOfMass(GetParam().centerOfMass);
    std::vector<WheelCollider*> wheels;
    for (Vector3 mount : GetParam().mounts) {
        GameObject* object = GameObject::Create("Wheel");
        object->transform().SetParent(&body->transform(), false);
        object->transform().SetLocalPosition(mount);
        wheels.push_back(object->AddComponent<WheelCollider>());
    }
    scene.Steps(1);
    float total = 0.0f;
    Vector3 moment(0.0f);
    for (WheelCollider* wheel : wheels) {
        EXPECT_GT(wheel->sprungMass(), 0.0f);
        total += wheel->sprungMass();
        // Weighted offsets from the centre of mass must cancel. For the motorcycle, 300 kg with
        // its centre at z = 0.2 splits into about 192.9 kg in front and 107.1 kg behind: 192.9 *
        // 0.5 and 107.1 * 0.9 are both about 96.4. The y part is not checked, as the load acts
        // along y.
        moment +=
            wheel->sprungMass() * (wheel->transform().localPosition() - GetParam().centerOfMass);
    }
    EXPECT_NEAR(total, mass, 1e-2f);
    EXPECT_NEAR(moment.x, 0.0f, 0.05f);
    EXPECT_NEAR(moment.z, 0.0f, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, SprungMass,
    testing::Values(
        LayoutCase{"car",
                   {{-0.8f, 0, 1.4f}, {0.8f, 0, 1.4f}, {-0.8f, 0, -1.4f}, {0.8f, 0, -1.4f}},
                   {0, 0, 0}},
        LayoutCase{"car_nose_heavy",
                   {{-0.8f, 0, 1.4f}, {0.8f, 0, 1.4f}, {-0.8f, 0, -1.4f}, {0.8f, 0, -1.4f}},
                   {0.1f, -0.2f, 0.4f}},
        LayoutCase{"motorcycle", {{0, 0, 0.7f}, {0, 0, -0.7f}}, {0, 0.3f, 0.2f}}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.label); });

struct CurveCase {
    const char* label;
    float slip;
    float expected;
};

class FrictionCurve : public testing::TestWithParam<CurveCase> {};

// Peaks at 1.0 for slip 0.4, falls to 0.5 at slip 0.8 and stays flat from there on.
constexpr WheelFrictionCurve kCurve{0.4f, 1.0f, 0.8f, 0.5f, 1.0f};

TEST_P(FrictionCurve, FollowsItsTwoPieces) {
    EXPECT_NEAR(kCurve.Evaluate(GetParam().slip), GetParam().expected, 1e-5f);
    EXPECT_NEAR(kCurve.Evaluate(-GetParam().slip), GetParam().expected, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FrictionCurve,
    testing::Values(CurveCase{"zero", 0.0f, 0.0f},
                    // Half way up the rising piece: e * (2u - u^2) with u = 1/2.
                    CurveCase{"half_rise", 0.2f, kCurve.extremumValue * 0.75f},
                    CurveCase{"extremum", 0.4f, kCurve.extremumValue},
                    // The smoothstep is half way at the middle.
                    CurveCase{"between", 0.6f, (kCurve.extremumValue + kCurve.asymptoteValue) / 2},
                    CurveCase{"asymptote", 0.8f, kCurve.asymptoteValue},
                    CurveCase{"beyond", 3.0f, kCurve.asymptoteValue}),
    [](const testing::TestParamInfo<CurveCase>& info) { return std::string(info.param.label); });

TEST(FrictionCurveShape, RisesToTheExtremumWithZeroSlopeThereAndFallsMonotonically) {
    const float h = 1e-3f;
    // Backward difference, so both points lie on the rising piece: at u = 0.9975 the curve is
    // 0.0025² = 6.25e-6 below the peak, which gives a slope of 0.00625, inside the 0.01 limit.
    EXPECT_NEAR((kCurve.Evaluate(0.4f) - kCurve.Evaluate(0.4f - h)) / h, 0.0f, 0.01f);
    EXPECT_NEAR((kCurve.Evaluate(0.8f + h) - kCurve.Evaluate(0.8f - h)) / (2 * h), 0.0f, 0.01f);
    // The two ends of each 0.05 interval are compared, so the one from 0.35 to 0.4 must climb and
    // the one from 0.4 to 0.45 must not.
    for (float s = 0.0f; s < 0.8f; s += 0.05f) {
        const bool rising = s < 0.4f;
        EXPECT_EQ(kCurve.Evaluate(s + 0.05f) > kCurve.Evaluate(s), rising) << "at slip " << s;
    }
}

TEST(FrictionCurveShape, TheSecantRunsFromTheOriginToTheCurveAndIsTheSlopeAtZeroThere) {
    // e * (2u - u^2) with u = s / extremumSlip rises at 2e / extremumSlip from zero.
    const float slopeAtZero = 2.0f * kCurve.extremumValue / kCurve.extremumSlip;
    // At zero slip Evaluate(slip) / slip would be 0 / 0, so the limit is expected instead: 2 * 1.0
    // / 0.4 = 5.
    EXPECT_NEAR(kCurve.SecantSlope(0.0f), slopeAtZero, 1e-3f);
    for (float slip : {0.1f, 0.4f, 0.6f, 2.0f}) {
        EXPECT_NEAR(kCurve.SecantSlope(slip), kCurve.Evaluate(slip) / slip, 1e-5f) << slip;
        EXPECT_EQ(kCurve.SecantSlope(-slip), kCurve.SecantSlope(slip)) << slip;
    }
}

}  // namespace
}  // namespace physics_tests

namespace physics_tests {
namespace {

// Mounts driven below the road, as a hard landing does when the body itself
// cannot stop them: the wheels must still find the road and push back out.
class SunkMounts : public testing::TestWithParam<float> {};

TEST_P(SunkMounts, BumpStopPushesThemBackAboveTheRoad) {
    WheelRig rig;
    rig.Seconds(2.0);
    // Only the wheels hold the body up: its box stays out of the ground.
    rig.body->SetInertiaTensor(rig.body->inertiaTensor());
    rig.body->GetComponent<BoxCollider>()->SetEnabled(false);
    const float depth = GetParam();
    Vector3 sunk = rig.body->transform().position();
    // The mounts sit at the body's own height, so this puts them the given depth below the road at
    // y = 0.
    sunk.y = -depth;
    rig.body->transform().SetPosition(sunk);
    rig.body->SetVelocity(Vector3(0, -3.0f, 0));
    float highest = sunk.y;
    for (int step = 0; step < 75; ++step) {
        rig.Steps(1);
        // Tracked in each step, since an overshoot would be over by the time the final height is
        // read.
        highest = std::max(highest, rig.body->transform().position().y);
    }
    // The wheel centre stands one radius above the road and the mount half the suspension distance
    // above that, which holds for a spring target of 0.5; a different default would need a
    // different factor.
    const float rest = WheelRig::kRadius + 0.5f * rig.wheels.front()->suspensionDistance();
    for (WheelCollider* wheel : rig.wheels) {
        EXPECT_TRUE(wheel->isGrounded());
        EXPECT_NEAR(wheel->transform().position().y, rest, 0.03f) << "back at its rest height";
    }
    EXPECT_LT(highest, rest + 0.1f) << "pushed out, not fired off the road";
    EXPECT_LT(Magnitude(rig.body->velocity()), 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Depths, SunkMounts, testing::Values(0.05f, 0.2f, 0.3f));

}  // namespace
}  // namespace physics_tests

namespace physics_tests {
namespace {

// A rig rolling at `speed` with `motorTorque` on every wheel (negative holds back).
struct SpinCase {
    const char* label;
    float speed;        // m/s
    float motorTorque;  // N·m
};

class SpinNearRolling : public testing::TestWithParam<SpinCase> {};

// A wheel held by a steady torque settles at the slip where the road's force
// balances it: from one step to the next the slip moves smoothly, never
// swinging from one side of its balance to the other, with a single explicit
// sub-step configured (which, stepping a tyre whose time constant is about a
// fixed step, would ring).
TEST_P(SpinNearRolling, ASteadyTorqueSettlesWithoutRinging) {
    const SpinCase& spin = GetParam();
    WheelRig rig;
    for (WheelCollider* wheel : rig.wheels) {
        wheel->ConfigureVehicleSubsteps(5.0f, 1, 1);
    }
    rig.Seconds(1.0);
    rig.body->SetVelocity(Vector3(0, 0, spin.speed));
    rig.SetMotor(spin.motorTorque);
    // Lets the start pass, in which the wheels catch up with the speed given to the body, before
    // the slip is compared from step to step.
    rig.Seconds(0.3);
    float previous = rig.NextHit().forwardSlip;
    float largestChange = 0.0f;
    for (int step = 0; step < 20; ++step) {
        const float slip = rig.NextHit().forwardSlip;
        largestChange = std::max(largestChange, std::abs(slip - previous));
        // With zero torque the product would be zero and could not be below it.
        if (spin.motorTorque != 0.0f) {
            // Driving slips negative, holding back positive.
            EXPECT_LT(slip * spin.motorTorque, 0.0f) << "step " << step;
        }
        previous = slip;
    }
    // A swing between, say, -0.01 and 0.01 would be a change of 0.02 in one step, ten times the
    // limit.
    EXPECT_LT(largestChange, 0.002f);
    EXPECT_LT(std::abs(previous), rig.wheels.front()->forwardFriction().extremumSlip)
        << "within the tyre's grip";
    // Rolling free, the surface keeps pace with the road.
    if (spin.motorTorque == 0.0f) {
        const WheelCollider& wheel = *rig.wheels.front();
        const float surface = wheel.rpm() * 2.0f * kPi / 60.0f * wheel.radius();
        EXPECT_NEAR(surface, rig.ForwardSpeed(), 0.01f * rig.ForwardSpeed());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpinNearRolling,
    testing::Values(SpinCase{"town_speed_driven", 12.0f, 250.0f},
                    SpinCase{"town_speed_held_back", 14.0f, -150.0f},
                    SpinCase{"free_rolling_fast", 35.0f, 0.0f},
                    SpinCase{"fast_driven", 35.0f, 250.0f}),
    [](const testing::TestParamInfo<SpinCase>& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace physics_tests
