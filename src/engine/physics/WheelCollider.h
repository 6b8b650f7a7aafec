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
// - Spin: from motorTorque, brakeTorque (never reversing the spin), the damping
//   rate and the road's reaction (forward force * radius), with the wheel's
//   inertia 0.5 * mass * radius^2. Near rolling (above 10 m/s, the slip
//   within a quarter of the forward curve's extremum over the whole step) the
//   road's force is taken as proportional to the spin's distance from
//   rolling, through the curve's secant, and the spin follows that equation's
//   closed form in one piece; otherwise it is integrated in sub-steps of the
//   fixed step (ConfigureVehicleSubsteps). rpm = spin * 60 / (2 pi).

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/physics/JointSpring.h"
#include "engine/physics/PhysicsWorld.h"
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
    // Setters refuse a NaN or infinite value with a warning and keep the old one.
    float radius() const { return radius_; }
    void SetRadius(float radius);
    float mass() const { return mass_; }
    void SetMass(float mass);
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center);
    float suspensionDistance() const { return suspensionDistance_; }
    void SetSuspensionDistance(float distance);
    float forceAppPointDistance() const { return forceAppPointDistance_; }
    void SetForceAppPointDistance(float distance);
    JointSpring suspensionSpring() const { return suspensionSpring_; }
    void SetSuspensionSpring(JointSpring spring);
    WheelFrictionCurve forwardFriction() const { return forwardFriction_; }
    void SetForwardFriction(WheelFrictionCurve curve);
    WheelFrictionCurve sidewaysFriction() const { return sidewaysFriction_; }
    void SetSidewaysFriction(WheelFrictionCurve curve);
    // Torque (N·m) that slows the spin in proportion to it: damping = rate * spin.
    float wheelDampingRate() const { return wheelDampingRate_; }
    void SetWheelDampingRate(float rate);

    float motorTorque() const { return motorTorque_; }
    void SetMotorTorque(float torque);
    // Always slows the spin; negative values count as zero.
    float brakeTorque() const { return brakeTorque_; }
    void SetBrakeTorque(float torque);
    // Degrees about the wheel object's up; positive steers right.
    float steerAngle() const { return steerAngle_; }
    void SetSteerAngle(float degrees);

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
    // then one wheel's suspension, tyre and spin for one step of `world`.
    static void DistributeSprungMass(const std::vector<WheelCollider*>& wheels);
    void Simulate(PhysicsWorld::Native& world, float deltaTime);

private:
    struct Contact;
    // The tyre's directions on the ground and the contact's sliding along them (m/s).
    struct TyreFrame {
        Vector3 forward;
        Vector3 sideways;
        float along = 0.0f;
        float across = 0.0f;
    };
    // The largest forward and sideways forces the tyre can give under its load (N).
    struct TyrePeaks {
        float forward = 0.0f;
        float sideways = 0.0f;
    };
    // What the spin's sub-steps leave: the mean forward force (N) and the last slip ratio.
    struct SpinResult {
        float drive = 0.0f;
        float slip = 0.0f;
    };

    void Roll(const Contact& contact, Rigidbody& body, Vector3 gravity, float deltaTime);
    float CompressSuspension(const Contact& contact, const Rigidbody& body, Vector3 gravity,
                             float deltaTime);
    void PushMountOutOfGround(Rigidbody& body, float overshoot, Vector3 up, float deltaTime);
    TyreFrame MeasureTyreFrame(const Contact& contact, const Rigidbody& body) const;
    float SideForce(const TyreFrame& tyre, float slipAngle, float load, float stopping) const;
    SpinResult SpinAgainstRoad(float along, float load, float side, TyrePeaks peaks,
                               float deltaTime);
    SpinResult SpinInSubsteps(float along, float load, float side, TyrePeaks peaks,
                              float deltaTime);
    float SlipAt(float along, float spin) const;
    float RelaxSpin(float along, float load, float side, TyrePeaks peaks, float seconds);
    void PushBodies(const Contact& contact, Rigidbody& body, Vector3 force) const;
    void RecordHit(const Contact& contact, const TyreFrame& tyre, float load, float slip,
                   float slipAngle);
    void SpinFreely(float deltaTime);
    float ApplyBrake(float spin, float step) const;
    int SubstepsFor(float speed) const;
    // The sub-steps this step's spin needs: few while the tyre's grip on the
    // spin is slow, never more than SubstepsFor.
    int SpinSubsteps(float along, float load, float deltaTime) const;
    float Inertia() const { return 0.5f * mass_ * radius_ * radius_; }
    Vector3 MountPoint() const;

    // Tuning: set by the vehicle's template or data, constant while it rides.
    float radius_ = 0.5f;                 // m, at least 1 mm
    float mass_ = 20.0f;                  // kg, at least 1 g
    Vector3 center_{0.0f};                // m, mount point in the wheel object's space
    float suspensionDistance_ = 0.3f;     // m of travel, >= 0
    float forceAppPointDistance_ = 0.0f;  // m above the contact along the suspension
    JointSpring suspensionSpring_;        // N/m, N·s/m, target 0..1 of the travel
    // Tyre friction over the slip ratio (forward) and the slip angle in radians (sideways).
    WheelFrictionCurve forwardFriction_;
    WheelFrictionCurve sidewaysFriction_{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};
    float wheelDampingRate_ = 0.25f;  // N·m per rad/s, >= 0
    float speedThreshold_ = 5.0f;     // m/s between the two sub-step counts
    int stepsBelow_ = 12;             // sub-steps, >= 1
    int stepsAbove_ = 8;              // sub-steps, >= 1

    // This step's inputs: written by the vehicle before each physics step.
    float motorTorque_ = 0.0f;  // N·m, positive drives forward
    float brakeTorque_ = 0.0f;  // N·m, >= 0
    float steerAngle_ = 0.0f;   // degrees

    // Runtime state: what the physics steps leave.
    float sprungMass_ = 0.0f;   // kg of the body this wheel carries
    float spin_ = 0.0f;         // rad/s
    float spinAngle_ = 0.0f;    // rad, -pi..pi
    float compression_ = 0.0f;  // m, 0..suspensionDistance_
    bool grounded_ = false;
    bool registered_ = false;  // with the physics world, while enabled
    WheelHit hit_;
    Ref<Collider> groundCollider_;
    mutable Ref<Rigidbody> body_;  // the nearest body above, as last found
};

}  // namespace engine
