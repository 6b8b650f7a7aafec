/*
 * Feeds NaN and infinity to setters of Rigidbody and WheelCollider and checks that a refused call
 * leaves no trace. A table row pairs the text expected in the warning with a function that makes
 * one bad call. The test takes a snapshot of the getters, starts a LogCapture, makes the call,
 * then asks for exactly one warning and an equal snapshot. Further stepping follows, because a bad
 * value that was queued instead of refused would show up only when the simulation uses it.
 */
#include "PhysicsScene.h"

#include "engine/core/LogCapture.h"
#include "engine/physics/WheelCollider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace physics_tests {
namespace {

// NaN makes an ordered comparison false, so a range check such as value < 0 does not catch it;
// positive infinity gets past the same check as a large number.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();
// Only one component is bad in each of the two vectors, and a different one in each, so a check
// that looks at a single component would miss a case.
const Vector3 kNaNVector(0.0f, kNaN, 0.0f);
const Vector3 kInfiniteVector(kInfinity, 0.0f, 0.0f);

bool IsFinite(Vector3 value) {
    return std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z);
}

// What a body's setters change, to compare before and after a refused call.
struct BodyState {
    float mass, drag, angularDrag;
    Vector3 centerOfMass, inertia, velocity, angularVelocity, position;
    Quaternion rotation;
    bool automaticCenter;

    // The initialisers follow the order of the member declarations; two swapped floats would still
    // compile, so a new member goes to the same place in both.
    static BodyState Of(const Rigidbody& body) {
        return {body.mass(),
                body.drag(),
                body.angularDrag(),
                body.centerOfMass(),
                body.inertiaTensor(),
                body.velocity(),
                body.angularVelocity(),
                body.position(),
                body.rotation(),
                body.automaticCenterOfMass()};
    }
    // Compares exactly, which works because a refused call must not touch the values at all. A NaN
    // is unequal even to itself, so a stored one makes the comparison fail.
    bool operator==(const BodyState&) const = default;
};

struct BodyCase {
    // Text the warning has to contain, not necessarily the function called: the AddRelativeForce
    // row expects Rigidbody.AddForce.
    const char* setter;
    // A plain function pointer is enough, since the lambdas in the table capture nothing.
    void (*feed)(Rigidbody&);
};

class NonFiniteBodyInput : public testing::TestWithParam<BodyCase> {};

TEST_P(NonFiniteBodyInput, IsRefusedWithOneWarningAndTheBodyKeepsItsState) {
    PhysicsScene scene;
    Rigidbody* body = PhysicsScene::BoxBody("Box", Vector3(0, 3, 0), Vector3(1), 2.0f);
    // A velocity other than zero lets the snapshot tell a kept value from one reset to zero.
    body->SetVelocity(Vector3(1, 0, 0));
    scene.Steps(1);
    const BodyState before = BodyState::Of(*body);
    // Starts after the setup, so the count covers the warnings of the bad call alone.
    LogCapture log;
    GetParam().feed(*body);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, GetParam().setter)) << GetParam().setter;
    EXPECT_TRUE(BodyState::Of(*body) == before) << GetParam().setter;
    // Forces and moves may not show in the getters until a step applies them, so the body is
    // stepped once and checked again.
    scene.Steps(1);
    EXPECT_TRUE(IsFinite(body->position())) << GetParam().setter;
    EXPECT_TRUE(IsFinite(body->velocity())) << GetParam().setter;
    EXPECT_TRUE(IsFinite(body->angularVelocity())) << GetParam().setter;
}

INSTANTIATE_TEST_SUITE_P(
    Setters, NonFiniteBodyInput,
    testing::Values(
        BodyCase{"Rigidbody.SetMass", [](Rigidbody& b) { b.SetMass(kNaN); }},
        BodyCase{"Rigidbody.SetDrag", [](Rigidbody& b) { b.SetDrag(kInfinity); }},
        BodyCase{"Rigidbody.SetAngularDrag", [](Rigidbody& b) { b.SetAngularDrag(kNaN); }},
        BodyCase{"Rigidbody.SetCenterOfMass", [](Rigidbody& b) { b.SetCenterOfMass(kNaNVector); }},
        BodyCase{"Rigidbody.SetInertiaTensor",
                 [](Rigidbody& b) { b.SetInertiaTensor(kInfiniteVector); }},
        BodyCase{"Rigidbody.SetVelocity", [](Rigidbody& b) { b.SetVelocity(kNaNVector); }},
        BodyCase{"Rigidbody.SetAngularVelocity",
                 [](Rigidbody& b) { b.SetAngularVelocity(kInfiniteVector); }},
        BodyCase{"Rigidbody.AddForce", [](Rigidbody& b) { b.AddForce(kNaNVector); }},
        BodyCase{"Rigidbody.AddForce", [](Rigidbody& b) { b.AddRelativeForce(kInfiniteVector); }},
        BodyCase{"Rigidbody.AddForceAtPosition",
                 [](Rigidbody& b) { b.AddForceAtPosition(Vector3(0, 10, 0), kNaNVector); }},
        BodyCase{"Rigidbody.AddTorque",
                 [](Rigidbody& b) { b.AddTorque(kInfiniteVector, ForceMode::Impulse); }},
        BodyCase{"Rigidbody.SetPosition", [](Rigidbody& b) { b.SetPosition(kNaNVector); }},
        BodyCase{"Rigidbody.SetRotation",
                 [](Rigidbody& b) { b.SetRotation(Quaternion(kNaN, 0, 0, 0)); }},
        BodyCase{"Rigidbody.MovePosition", [](Rigidbody& b) { b.MovePosition(kInfiniteVector); }},
        BodyCase{"Rigidbody.MoveRotation",
                 [](Rigidbody& b) { b.MoveRotation(Quaternion(1, kInfinity, 0, 0)); }}));

// What a wheel's setters change.
struct WheelState {
    // The sub-step settings are not part of the snapshot, so the ConfigureVehicleSubsteps row
    // rests on the warning and on the steps afterwards.
    float radius, mass, suspensionDistance, forceAppPointDistance, damping, motor, brake, steer;
    Vector3 center;
    JointSpring spring;
    WheelFrictionCurve forward, sideways;

    static WheelState Of(const WheelCollider& wheel) {
        return {wheel.radius(),
                wheel.mass(),
                wheel.suspensionDistance(),
                wheel.forceAppPointDistance(),
                wheel.wheelDampingRate(),
                wheel.motorTorque(),
                wheel.brakeTorque(),
                wheel.steerAngle(),
                wheel.center(),
                wheel.suspensionSpring(),
                wheel.forwardFriction(),
                wheel.sidewaysFriction()};
    }
    // Lists the members by hand, down to those of the spring and the two curves. A member added to
    // WheelState has to be added here as well, or a change to it would go unnoticed.
    bool operator==(const WheelState& other) const {
        auto sameCurve = [](const WheelFrictionCurve& a, const WheelFrictionCurve& b) {
            return a.extremumSlip == b.extremumSlip && a.extremumValue == b.extremumValue &&
                   a.asymptoteSlip == b.asymptoteSlip && a.asymptoteValue == b.asymptoteValue &&
                   a.stiffness == b.stiffness;
        };
        return radius == other.radius && mass == other.mass &&
               suspensionDistance == other.suspensionDistance &&
               forceAppPointDistance == other.forceAppPointDistance && damping == other.damping &&
               motor == other.motor && brake == other.brake && steer == other.steer &&
               center == other.center && spring.spring == other.spring.spring &&
               spring.damper == other.spring.damper &&
               spring.targetPosition == other.spring.targetPosition &&
               sameCurve(forward, other.forward) && sameCurve(sideways, other.sideways);
    }
};

// The other curve members keep their defaults, so stiffness alone is the reason to refuse the
// curve.
WheelFrictionCurve CurveWith(float stiffness) {
    WheelFrictionCurve curve;
    curve.stiffness = stiffness;
    return curve;
}

struct WheelCase {
    const char* setter;
    void (*feed)(WheelCollider&);
};

class NonFiniteWheelInput : public testing::TestWithParam<WheelCase> {};

TEST_P(NonFiniteWheelInput, IsRefusedWithOneWarningAndTheWheelKeepsItsSetting) {
    PhysicsScene scene;
    PhysicsScene::Ground();
    Rigidbody* body = PhysicsScene::BoxBody("Cart", Vector3(0, 0.8f, 0), Vector3(1), 100.0f);
    GameObject* mount = GameObject::Create("Wheel");
    mount->transform().SetParent(&body->transform(), false);
    WheelCollider* wheel = mount->AddComponent<WheelCollider>();
    // Torque and steering get values of their own, so a refused call that cleared them would
    // differ from the snapshot.
    wheel->SetMotorTorque(20.0f);
    wheel->SetSteerAngle(5.0f);
    const WheelState before = WheelState::Of(*wheel);
    LogCapture log;
    GetParam().feed(*wheel);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, GetParam().setter)) << GetParam().setter;
    EXPECT_TRUE(WheelState::Of(*wheel) == before) << GetParam().setter;
    // Gives the wheel a chance to pass a bad value on to the cart or into its own spin.
    scene.Steps(3);
    EXPECT_TRUE(IsFinite(body->position())) << GetParam().setter;
    EXPECT_TRUE(std::isfinite(wheel->rpm())) << GetParam().setter;
}

INSTANTIATE_TEST_SUITE_P(
    Setters, NonFiniteWheelInput,
    testing::Values(
        WheelCase{"WheelCollider.SetRadius", [](WheelCollider& w) { w.SetRadius(kNaN); }},
        WheelCase{"WheelCollider.SetMass", [](WheelCollider& w) { w.SetMass(kInfinity); }},
        WheelCase{"WheelCollider.SetCenter", [](WheelCollider& w) { w.SetCenter(kNaNVector); }},
        WheelCase{"WheelCollider.SetSuspensionDistance",
                  [](WheelCollider& w) { w.SetSuspensionDistance(kNaN); }},
        WheelCase{"WheelCollider.SetForceAppPointDistance",
                  [](WheelCollider& w) { w.SetForceAppPointDistance(-kInfinity); }},
        WheelCase{"WheelCollider.SetSuspensionSpring",
                  [](WheelCollider& w) {
                      // One bad member is enough: the other two are ordinary numbers, yet the
                      // whole spring must be refused.
                      w.SetSuspensionSpring(JointSpring{kNaN, 4500, 0.5f});
                  }},
        WheelCase{"WheelCollider.SetForwardFriction",
                  [](WheelCollider& w) { w.SetForwardFriction(CurveWith(kInfinity)); }},
        WheelCase{"WheelCollider.SetSidewaysFriction",
                  [](WheelCollider& w) { w.SetSidewaysFriction(CurveWith(kNaN)); }},
        WheelCase{"WheelCollider.SetWheelDampingRate",
                  [](WheelCollider& w) { w.SetWheelDampingRate(kNaN); }},
        WheelCase{"WheelCollider.SetMotorTorque",
                  [](WheelCollider& w) { w.SetMotorTorque(kInfinity); }},
        WheelCase{"WheelCollider.SetBrakeTorque", [](WheelCollider& w) { w.SetBrakeTorque(kNaN); }},
        WheelCase{"WheelCollider.SetSteerAngle", [](WheelCollider& w) { w.SetSteerAngle(kNaN); }},
        WheelCase{"WheelCollider.ConfigureVehicleSubsteps",
                  [](WheelCollider& w) { w.ConfigureVehicleSubsteps(kNaN, 1, 1); }}));

}  // namespace
}  // namespace physics_tests
