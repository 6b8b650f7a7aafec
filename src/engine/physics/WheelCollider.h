#pragma once

// The wheel model, in SI units (m, kg, s, N, N·m; angles in degrees at the
// API, slip angle in radians):
// - Suspension: a ray from the mount point (`center` on the wheel's object)
//   down the object's -up over suspensionDistance + radius. Compression c runs
//   from 0 (fully extended) to suspensionDistance. The spring force along the
//   object's up is sprungMass * g + spring * (c - targetPosition *
//   suspensionDistance) + damper * dc/dt, never pulling; so at rest the wheel
//   sits at its target position. sprungMass is the share of the body's mass
//   this wheel carries: the even split corrected so that the shares balance
//   about the centre of mass.
// - Slip: forwardSlip = (v - w r) / max(|v|, |w r|, 0.1 m/s), with v the contact
//   point's speed along the tyre and w the wheel's spin: negative while the
//   wheel drives (spins faster than the road), positive while it brakes, 1 when
//   locked. sidewaysSlip = atan2(lateral speed, |v|), positive while the
//   contact slides to the tyre's right.
// - Forces: forward = -sign(forwardSlip) * forwardFriction(|slip|) * stiffness *
//   load, sideways likewise against the sliding; together they stay inside the
//   friction ellipse whose axes are each curve's peak force. A force cannot
//   more than stop the sliding it opposes within one step (no jitter at rest).
//   All forces act on the body at the contact point (raised by
//   forceAppPointDistance along the suspension); the ground's body, if any,
//   gets the reaction.
// - Spin: integrated in sub-steps of the fixed step (ConfigureVehicleSubsteps)
//   from motorTorque, brakeTorque (never reversing the spin), the damping rate
//   and the road's reaction (forward force * radius), with the wheel's inertia
//   0.5 * mass * radius^2. rpm = spin * 60 / (2 pi).

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/physics/JointSpring.h"
#include "engine/physics/WheelFrictionCurve.h"
#include "engine/physics/WheelHit.h"

#include <vector>

namespace engine {

class Collider;
class Rigidbody;

// A raycast-suspension vehicle wheel on a child object of a Rigidbody. It is no
// solid: queries and contacts never see it.
class WheelCollider : public Behaviour {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);
    float mass() const { return mass_; }
    void SetMass(float mass);
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center) { center_ = center; }
    float suspensionDistance() const { return suspensionDistance_; }
    void SetSuspensionDistance(float distance);
    float forceAppPointDistance() const { return forceAppPointDistance_; }
    void SetForceAppPointDistance(float distance) { forceAppPointDistance_ = distance; }
    JointSpring suspensionSpring() const { return suspensionSpring_; }
    void SetSuspensionSpring(JointSpring spring);
    WheelFrictionCurve forwardFriction() const { return forwardFriction_; }
    void SetForwardFriction(WheelFrictionCurve curve) { forwardFriction_ = curve; }
    WheelFrictionCurve sidewaysFriction() const { return sidewaysFriction_; }
    void SetSidewaysFriction(WheelFrictionCurve curve) { sidewaysFriction_ = curve; }
    // Torque (N·m) that slows the spin in proportion to it: damping = rate * spin.
    float wheelDampingRate() const { return wheelDampingRate_; }
    void SetWheelDampingRate(float rate);

    float motorTorque() const { return motorTorque_; }
    void SetMotorTorque(float torque) { motorTorque_ = torque; }
    // Always slows the spin; negative values count as zero.
    float brakeTorque() const { return brakeTorque_; }
    void SetBrakeTorque(float torque);
    // Degrees about the wheel object's up; positive steers right.
    float steerAngle() const { return steerAngle_; }
    void SetSteerAngle(float degrees) { steerAngle_ = degrees; }

    float rpm() const;
    bool isGrounded() const { return grounded_; }
    float sprungMass() const { return sprungMass_; }
    Rigidbody* attachedRigidbody() const;
    // False (and `hit` untouched) while the wheel is in the air.
    bool GetGroundHit(WheelHit& hit) const;
    // Centre and rotation of the wheel as drawn: along the suspension,
    // steered and spun.
    void GetWorldPose(Vector3& position, Quaternion& rotation) const;
    // Sub-steps of the spin integration per fixed step: `stepsBelow` while the
    // vehicle is slower than `speedThreshold` (m/s), else `stepsAbove`.
    void ConfigureVehicleSubsteps(float speedThreshold, int stepsBelow, int stepsAbove);

    void OnEnable() override;
    void OnDisable() override;

    // The physics module's side: shares out each body's mass over its wheels,
    // then one wheel's suspension, tyre and spin for one step.
    static void DistributeSprungMass(const std::vector<WheelCollider*>& wheels);
    void Simulate(float deltaTime);

private:
    struct Contact;
    void Roll(const Contact& contact, Rigidbody& body, float deltaTime);
    void PushMountOutOfGround(Rigidbody& body, float overshoot, Vector3 up, float deltaTime);
    void SpinFreely(float deltaTime);
    float ApplyBrake(float spin, float step) const;
    int SubstepsFor(float speed) const;
    float Inertia() const { return 0.5f * mass_ * radius_ * radius_; }
    Vector3 MountPoint() const;

    float radius_ = 0.5f;
    float mass_ = 20.0f;
    Vector3 center_{0.0f};
    float suspensionDistance_ = 0.3f;
    float forceAppPointDistance_ = 0.0f;
    JointSpring suspensionSpring_;
    WheelFrictionCurve forwardFriction_;
    WheelFrictionCurve sidewaysFriction_{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};
    float wheelDampingRate_ = 0.25f;
    float motorTorque_ = 0.0f;
    float brakeTorque_ = 0.0f;
    float steerAngle_ = 0.0f;

    float speedThreshold_ = 5.0f;
    int stepsBelow_ = 12;
    int stepsAbove_ = 8;

    float sprungMass_ = 0.0f;
    float spin_ = 0.0f;
    float spinAngle_ = 0.0f;
    float compression_ = 0.0f;
    bool grounded_ = false;
    bool registered_ = false;
    WheelHit hit_;
    Ref<Collider> groundCollider_;
};

}  // namespace engine
