#pragma once

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/RigidbodyConstraints.h"

#include <memory>
#include <vector>

namespace engine {

class Collider;
struct BodyNative;

// A simulated body. Its colliders are the enabled, non-trigger colliders on its
// object and below it (down to the next Rigidbody), joined into one compound
// shape; adding or removing one at run time rebuilds it. The object's
// transform follows the body after each step, and setting the transform
// teleports the body.
//
// Units: kilograms, metres, seconds; angular velocity in radians per second.
// The centre of mass is in the object's local space; the inertia tensor is
// diagonal along the object's axes (products of inertia are dropped).
class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    // Setters and forces refuse a NaN or infinite value with a warning and keep
    // what the body had.
    float mass() const { return mass_; }
    void SetMass(float mass);
    // Linear and angular drag: each step the velocity is divided by 1 + drag * dt.
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use);

    // Local centre of mass. Setting it switches the automatic centre off.
    Vector3 centerOfMass() const { return centerOfMass_; }
    void SetCenterOfMass(Vector3 localCenter);
    bool automaticCenterOfMass() const { return automaticCenterOfMass_; }
    void SetAutomaticCenterOfMass(bool automatic);
    void ResetCenterOfMass() { SetAutomaticCenterOfMass(true); }
    Vector3 worldCenterOfMass() const;
    Vector3 inertiaTensor() const { return inertiaTensor_; }
    // Setting it switches the automatic inertia (from the colliders) off.
    void SetInertiaTensor(Vector3 diagonal);
    void ResetInertiaTensor();

    Vector3 velocity() const;
    void SetVelocity(Vector3 velocity);
    Vector3 angularVelocity() const;
    void SetAngularVelocity(Vector3 radiansPerSecond);
    // Velocity of a point (world space) fixed to the body.
    Vector3 GetPointVelocity(Vector3 worldPoint) const;

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(Vector3 localForce, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 worldPoint, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vector3 localTorque, ForceMode mode = ForceMode::Force);

    // A kinematic body is moved by code (MovePosition, MoveRotation or the
    // transform), pushes dynamic bodies and is not pushed back.
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic);
    // Off: the body takes no part in contacts and triggers.
    bool detectCollisions() const { return detectCollisions_; }
    void SetDetectCollisions(bool detect);
    uint32_t constraints() const { return constraints_; }
    void SetConstraints(uint32_t constraints);

    // Pose of the body's object origin.
    Vector3 position() const;
    void SetPosition(Vector3 position);
    Quaternion rotation() const;
    void SetRotation(Quaternion rotation);
    // Moves to the pose at the next step; a kinematic body sweeps there with
    // the matching velocity, a dynamic one is placed there.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    const std::vector<Collider*>& colliders() const { return colliders_; }

    void OnEnable() override;
    void OnDisable() override;

    // The physics module's side of the body.
    BodyNative* native() const { return native_.get(); }
    bool simulated() const { return native_ != nullptr; }
    void AttachCollider(Collider& collider);
    void DetachCollider(Collider& collider);
    // Collider of one child of the compound shape (the first for -1 or a bad index).
    Collider* ColliderAtChild(int childIndex) const;
    // Before each step: teleports after transform edits, pending moves, drag.
    void PrepareStep(float deltaTime);
    // Follows a transform that was set since the last step.
    void SyncFromTransform();
    // After each step: the transform takes the body's pose.
    void FinishStep();

private:
    void Rebuild();
    void ApplyMassProperties();
    void ApplyKinematicState();
    void ApplyGravity();
    void ApplyConstraints();
    void ApplyPendingMoves();
    void ApplyPoseToNative(Vector3 position, Quaternion rotation, bool keepInterpolation);
    void RememberSyncedPose();
    void MoveCenterOfMass(Vector3 localCenter);
    Vector3 AutomaticCenter() const;
    Vector3 AutomaticInertia() const;
    Vector3 WorldInertiaTimes(Vector3 value) const;
    // The pose of the object's origin; Bullet's body sits at the centre of mass.
    Vector3 ObjectPosition() const;
    Quaternion ObjectRotation() const;

    std::unique_ptr<BodyNative> native_;
    std::vector<Collider*> colliders_;
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    bool detectCollisions_ = true;
    bool automaticCenterOfMass_ = true;
    bool automaticInertia_ = true;
    bool releasing_ = false;
    uint32_t constraints_ = kConstraintsNone;
    Vector3 centerOfMass_{0.0f};
    Vector3 inertiaTensor_{1.0f};
    bool hasPendingPosition_ = false;
    bool hasPendingRotation_ = false;
    Vector3 pendingPosition_{0.0f};
    Quaternion pendingRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace engine
