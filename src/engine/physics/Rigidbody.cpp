/*
 * Ties a scene object to a Bullet body for as long as the component is enabled. Settings live in
 * plain fields that outlast the native body; OnEnable builds native_ and the Apply methods copy
 * the fields into it. Two frames are in play: the transform sits at the object's origin, the
 * Bullet body at the centre of mass, and centerOfMass_ converts between them. Attached colliders
 * become one compound shape in Rebuild, and the automatic centre and inertia follow from it. Each
 * step runs PrepareStep, the solver, then FinishStep, and the last synced pose tells outside moves
 * from the body's own.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/FiniteInput.h"
#include "engine/physics/native/BulletMath.h"
#include "engine/physics/native/NativeObjects.h"
#include "engine/physics/native/PhysicsWorldNative.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {
namespace {

PhysicsWorld::Native& World() {
    return PhysicsWorld::Current().native();
}

btTransform Translation(Vector3 offset) {
    btTransform result = btTransform::getIdentity();
    result.setOrigin(ToBullet(offset));
    return result;
}

// The diagonal of R * diag(d) * R^T: a principal inertia seen along other axes.
btVector3 RotatedDiagonal(const btMatrix3x3& rotation, const btVector3& diagonal) {
    btVector3 result(0, 0, 0);
    for (int row = 0; row < 3; ++row) {
        for (int k = 0; k < 3; ++k) {
            // Squared matrix entries weigh the inertias: a quarter turn about z has entries of
            // size 0 and 1, so it turns (1, 2, 3) into (2, 1, 3).
            result[row] += rotation[row][k] * rotation[row][k] * diagonal[k];
        }
    }
    return result;
}

// Parallel-axis shift of a point mass at `offset`, diagonal terms only.
btVector3 ShiftedDiagonal(float mass, const btVector3& offset) {
    // For example, 2 kg at (1, 0, 0) adds (0, 2, 2) and nothing about the axis it lies on.
    const btVector3 square = offset * offset;
    return mass *
           btVector3(square.y() + square.z(), square.x() + square.z(), square.x() + square.y());
}

}  // namespace

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() = default;

// Registration comes before the first pose because ApplyPoseToNative updates the body's bounds in
// the world. Settings made while disabled are then copied in, colliders are gathered, and the
// closing Rebuild supplies shapes, mass and inertia, even when there are no colliders.
void Rigidbody::OnEnable() {
    native_ = std::make_unique<BodyNative>();
    BodyNative& self = *native_;
    self.tag.body = this;
    // No motion state is given, so poses are exchanged by hand in SyncFromTransform and
    // FinishStep. The inertia is still zero here, which would keep the body from turning until
    // Rebuild sets it.
    btRigidBody::btRigidBodyConstructionInfo info(mass_, nullptr, &self.compound);
    self.body = std::make_unique<btRigidBody>(info);
    self.body->setUserPointer(&self.tag);
    self.body->setCollisionFlags(self.body->getCollisionFlags() |
                                 btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    // Our own drag model replaces Bullet's damping.
    self.body->setDamping(0.0f, 0.0f);
    World().Register(*this);
    ApplyPoseToNative(transform().position(), transform().rotation(), false);
    RememberSyncedPose();
    ApplyKinematicState();
    ApplyConstraints();
    ApplyGravity();
    // Colliders that woke before this body stand alone; they move in now.
    for (Collider* collider : GetComponentsInChildren<Collider>()) {
        if (collider->joined() && collider->attachedRigidbody() != this &&
            collider->GetComponentInParent<Rigidbody>() == this) {
            collider->Leave();
            collider->Join();
        }
    }
    Rebuild();
}

void Rigidbody::OnDisable() {
    if (native_ == nullptr) {
        return;
    }
    std::vector<Collider*> released = colliders_;
    // While this is set, DetachCollider skips Rebuild, which would be wasted work on a body about
    // to go.
    releasing_ = true;
    for (Collider* collider : released) {
        collider->Leave();
    }
    // Triggers carried by this body stand alone but name it as their body.
    std::vector<Collider*> carried;
    for (Collider* collider : GetComponentsInChildren<Collider>()) {
        if (collider->joined() && collider->attachedRigidbody() == this) {
            collider->Leave();
            carried.push_back(collider);
        }
    }
    releasing_ = false;
    colliders_.clear();
    World().Unregister(*this);
    native_.reset();
    // The colliders that remain enabled carry on as static ones.
    released.insert(released.end(), carried.begin(), carried.end());
    for (Collider* collider : released) {
        collider->Join();
    }
}

void Rigidbody::SetMass(float mass) {
    if (!AcceptFinite("Rigidbody.SetMass", mass)) {
        return;
    }
    // Bullet takes a mass of zero for an immovable body, so the mass is kept above it.
    mass_ = std::max(mass, 1e-7f);
    ApplyMassProperties();
}

void Rigidbody::SetDrag(float drag) {
    if (AcceptFinite("Rigidbody.SetDrag", drag)) {
        // A negative drag would speed the body up in PrepareStep.
        drag_ = drag > 0.0f ? drag : 0.0f;
    }
}

void Rigidbody::SetAngularDrag(float drag) {
    if (AcceptFinite("Rigidbody.SetAngularDrag", drag)) {
        angularDrag_ = drag > 0.0f ? drag : 0.0f;
    }
}

void Rigidbody::SetUseGravity(bool use) {
    useGravity_ = use;
    ApplyGravity();
}

void Rigidbody::SetCenterOfMass(Vector3 localCenter) {
    if (!AcceptFinite("Rigidbody.SetCenterOfMass", localCenter)) {
        return;
    }
    // From now on Rebuild leaves the centre as given, whatever colliders come or go.
    automaticCenterOfMass_ = false;
    MoveCenterOfMass(localCenter);
}

void Rigidbody::SetAutomaticCenterOfMass(bool automatic) {
    automaticCenterOfMass_ = automatic;
    if (automatic) {
        MoveCenterOfMass(AutomaticCenter());
    }
}

void Rigidbody::SetInertiaTensor(Vector3 diagonal) {
    if (!AcceptFinite("Rigidbody.SetInertiaTensor", diagonal)) {
        return;
    }
    automaticInertia_ = false;
    // Each axis is kept above zero, as Bullet takes a zero component for an axis that cannot turn.
    inertiaTensor_ = glm::max(diagonal, Vector3(1e-7f));
    ApplyMassProperties();
}

void Rigidbody::ResetInertiaTensor() {
    automaticInertia_ = true;
    ApplyMassProperties();
}

Vector3 Rigidbody::worldCenterOfMass() const {
    if (native_ == nullptr) {
        return transform().TransformPoint(centerOfMass_);
    }
    return FromBullet(native_->body->getCenterOfMassPosition());
}

Vector3 Rigidbody::velocity() const {
    return native_ != nullptr ? FromBullet(native_->body->getLinearVelocity()) : Vector3(0.0f);
}

void Rigidbody::SetVelocity(Vector3 velocity) {
    if (!AcceptFinite("Rigidbody.SetVelocity", velocity)) {
        return;
    }
    // A velocity set while the body is disabled is dropped, not stored for later. A live body is
    // also woken, since a sleeping one would not move.
    if (native_ != nullptr) {
        native_->body->setLinearVelocity(ToBullet(velocity));
        native_->body->activate(true);
    }
}

Vector3 Rigidbody::angularVelocity() const {
    return native_ != nullptr ? FromBullet(native_->body->getAngularVelocity()) : Vector3(0.0f);
}

void Rigidbody::SetAngularVelocity(Vector3 radiansPerSecond) {
    if (!AcceptFinite("Rigidbody.SetAngularVelocity", radiansPerSecond)) {
        return;
    }
    if (native_ != nullptr) {
        native_->body->setAngularVelocity(ToBullet(radiansPerSecond));
        native_->body->activate(true);
    }
}

Vector3 Rigidbody::GetPointVelocity(Vector3 worldPoint) const {
    if (native_ == nullptr) {
        return Vector3(0.0f);
    }
    const btRigidBody& body = *native_->body;
    // Linear velocity plus angular velocity cross lever, in world axes: with velocity (0, 0, 10)
    // and spin (0, 1, 0), a point 2 along x moves at (0, 0, 8).
    return FromBullet(
        body.getVelocityInLocalPoint(ToBullet(worldPoint) - body.getCenterOfMassPosition()));
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (!AcceptFinite("Rigidbody.AddForce", force)) {
        return;
    }
    if (native_ == nullptr || isKinematic_) {
        return;
    }
    // Acting at the centre of mass makes the lever zero, so no torque arises.
    AddForceAtPosition(force, worldCenterOfMass(), mode);
}

void Rigidbody::AddRelativeForce(Vector3 localForce, ForceMode mode) {
    AddForce(transform().TransformDirection(localForce), mode);
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 worldPoint, ForceMode mode) {
    if (!AcceptFinite("Rigidbody.AddForceAtPosition", force) ||
        !AcceptFinite("Rigidbody.AddForceAtPosition", worldPoint)) {
        return;
    }
    if (native_ == nullptr || isKinematic_) {
        return;
    }
    btRigidBody& body = *native_->body;
    const btVector3 lever = ToBullet(worldPoint) - body.getCenterOfMassPosition();
    const bool massless = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
    // Bullet divides by the mass, so the massless modes multiply by it first: an acceleration of 5
    // on 1200 kg goes in as 6000 N and comes out as 5.
    const btVector3 scaled = ToBullet(massless ? force * mass_ : force);
    // Forces add up until the next step and act over its length; impulses change the velocity at
    // once.
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
        body.applyForce(scaled, lever);
    } else {
        body.applyImpulse(scaled, lever);
    }
    body.activate(true);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (!AcceptFinite("Rigidbody.AddTorque", torque)) {
        return;
    }
    if (native_ == nullptr || isKinematic_) {
        return;
    }
    btRigidBody& body = *native_->body;
    const btVector3 value = ToBullet(torque);
    switch (mode) {
        case ForceMode::Force:
            body.applyTorque(value);
            break;
        case ForceMode::Acceleration:
            body.applyTorque(ToBullet(WorldInertiaTimes(torque)));
            break;
        case ForceMode::Impulse:
            body.applyTorqueImpulse(value);
            break;
        case ForceMode::VelocityChange:
            // The velocity setter ignores the angular factor, so it is applied here to keep this
            // change off the frozen axes.
            body.setAngularVelocity(body.getAngularVelocity() + value * body.getAngularFactor());
            break;
    }
    body.activate(true);
}

void Rigidbody::AddRelativeTorque(Vector3 localTorque, ForceMode mode) {
    AddTorque(transform().TransformDirection(localTorque), mode);
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (kinematic == isKinematic_) {
        return;
    }
    isKinematic_ = kinematic;
    // The field is already set, since both Apply methods read it. Without a native body nothing
    // more is done, and OnEnable applies it later.
    if (native_ != nullptr) {
        ApplyKinematicState();
        ApplyMassProperties();
        World().Refilter(*native_->body);
    }
}

void Rigidbody::SetDetectCollisions(bool detect) {
    if (detect == detectCollisions_) {
        return;
    }
    detectCollisions_ = detect;
    if (native_ == nullptr) {
        return;
    }
    // Turning detection off also drops the contacts recorded for the attached colliders; turning
    // it on needs only the new filtering.
    if (!detect) {
        for (Collider* collider : colliders_) {
            World().contacts.Forget(*collider);
        }
    }
    World().Refilter(*native_->body);
}

void Rigidbody::SetConstraints(uint32_t constraints) {
    constraints_ = constraints;
    ApplyConstraints();
}

Vector3 Rigidbody::position() const {
    // With a live body the answer comes from Bullet, so a transform moved since the last sync does
    // not show until SyncFromTransform runs.
    if (native_ == nullptr) {
        return transform().position();
    }
    return ObjectPosition();
}

Quaternion Rigidbody::rotation() const {
    if (native_ == nullptr) {
        return transform().rotation();
    }
    return FromBullet(native_->body->getWorldTransform().getRotation());
}

void Rigidbody::SetPosition(Vector3 position) {
    if (!AcceptFinite("Rigidbody.SetPosition", position)) {
        return;
    }
    transform().SetPosition(position);
    if (native_ != nullptr) {
        // Both parts are read from the transform, so a rotation set there but not yet synced goes
        // along too.
        ApplyPoseToNative(transform().position(), transform().rotation(), false);
        RememberSyncedPose();
    }
}

void Rigidbody::SetRotation(Quaternion rotation) {
    if (!AcceptFinite("Rigidbody.SetRotation", rotation)) {
        return;
    }
    transform().SetRotation(rotation);
    if (native_ != nullptr) {
        ApplyPoseToNative(transform().position(), transform().rotation(), false);
        RememberSyncedPose();
    }
}

void Rigidbody::MovePosition(Vector3 position) {
    if (!AcceptFinite("Rigidbody.MovePosition", position)) {
        return;
    }
    // Only noted here; PrepareStep applies it, and of several calls before a step the last one
    // counts.
    hasPendingPosition_ = true;
    pendingPosition_ = position;
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    if (!AcceptFinite("Rigidbody.MoveRotation", rotation)) {
        return;
    }
    hasPendingRotation_ = true;
    pendingRotation_ = Normalize(rotation);
}

bool Rigidbody::IsSleeping() const {
    return native_ != nullptr && native_->body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::Sleep() {
    if (native_ != nullptr && !isKinematic_) {
        native_->body->setLinearVelocity(btVector3(0, 0, 0));
        native_->body->setAngularVelocity(btVector3(0, 0, 0));
        native_->body->setActivationState(ISLAND_SLEEPING);
    }
}

void Rigidbody::WakeUp() {
    if (native_ != nullptr) {
        native_->body->activate(true);
    }
}

void Rigidbody::AttachCollider(Collider& collider) {
    // Each collider is held once, in the order of the compound's children, which ColliderAtChild
    // relies on. Rebuild runs even for one already present, which refreshes its shape.
    if (std::find(colliders_.begin(), colliders_.end(), &collider) == colliders_.end()) {
        colliders_.push_back(&collider);
    }
    Rebuild();
}

void Rigidbody::DetachCollider(Collider& collider) {
    std::erase(colliders_, &collider);
    if (!releasing_) {
        Rebuild();
    }
}

Collider* Rigidbody::ColliderAtChild(int childIndex) const {
    if (colliders_.empty()) {
        return nullptr;
    }
    if (childIndex < 0 || childIndex >= static_cast<int>(colliders_.size())) {
        // An index that names no child falls back to the first collider.
        return colliders_.front();
    }
    return colliders_[static_cast<size_t>(childIndex)];
}

// Readies the body for the solver. The transform is synced before the pending moves, so a move
// asked for in the same step wins over a transform change.
void Rigidbody::PrepareStep(float deltaTime) {
    btRigidBody& body = *native_->body;
    if (const int layer = gameObject()->layer(); layer != native_->layer) {
        native_->layer = layer;
        World().Refilter(body);
    }
    SyncFromTransform();
    ApplyPendingMoves();
    if (!isKinematic_ && body.isActive()) {
        // Dividing cannot reverse the motion, however large the drag: drag 0.5 over 0.02 s turns
        // 10 m/s into 10 / 1.01, about 9.9.
        body.setLinearVelocity(body.getLinearVelocity() / (1.0f + drag_ * deltaTime));
        body.setAngularVelocity(body.getAngularVelocity() / (1.0f + angularDrag_ * deltaTime));
    }
    native_->velocityBeforeStep = FromBullet(body.getLinearVelocity());
    native_->poseBeforeStep = body.getWorldTransform();
}

void Rigidbody::SyncFromTransform() {
    const Vector3 placedPosition = transform().position();
    const Quaternion placedRotation = transform().rotation();
    if (placedPosition != native_->syncedPosition || placedRotation != native_->syncedRotation) {
        // Someone set the transform: the body jumps there, keeping its velocity.
        ApplyPoseToNative(placedPosition, placedRotation, false);
        RememberSyncedPose();
    }
}

void Rigidbody::FinishStep() {
    const btRigidBody& body = *native_->body;
    // A sleeping body has not moved, so its transform is left alone.
    if (!body.isActive() && !isKinematic_) {
        return;
    }
    transform().SetPositionAndRotation(ObjectPosition(), ObjectRotation());
    // Without this the solver's own result would look like an outside move at the next sync and
    // make the body jump.
    RememberSyncedPose();
}

void Rigidbody::ApplyPendingMoves() {
    if (!hasPendingPosition_ && !hasPendingRotation_) {
        return;
    }
    // A part not asked for keeps the body's present value, so position and rotation can be moved
    // alone.
    const Vector3 target = hasPendingPosition_ ? pendingPosition_ : ObjectPosition();
    const Quaternion turned = hasPendingRotation_ ? pendingRotation_ : ObjectRotation();
    hasPendingPosition_ = false;
    hasPendingRotation_ = false;
    // A kinematic body sweeps to the target and Bullet gives it the matching
    // velocity; a dynamic one is simply placed.
    ApplyPoseToNative(target, turned, isKinematic_);
}

Vector3 Rigidbody::ObjectPosition() const {
    // Steps back from the centre of mass to the object's origin: an unrotated body at (0, 1, 0)
    // with centre offset (0, 0.4, 0) gives (0, 0.6, 0).
    const btTransform pose = native_->body->getWorldTransform() * Translation(-centerOfMass_);
    return FromBullet(pose.getOrigin());
}

Quaternion Rigidbody::ObjectRotation() const {
    return FromBullet(native_->body->getWorldTransform().getRotation());
}

void Rigidbody::ApplyPoseToNative(Vector3 position, Quaternion rotation, bool keepInterpolation) {
    btRigidBody& body = *native_->body;
    const btTransform pose = ToBullet(position, Normalize(rotation)) * Translation(centerOfMass_);
    body.setWorldTransform(pose);
    // Bullet measures a kinematic body's velocity from the interpolation pose to the new one.
    // Overwriting both makes the move a jump that adds no velocity.
    if (!keepInterpolation) {
        body.setInterpolationWorldTransform(pose);
    }
    body.activate(true);
    World().world.updateSingleAabb(&body);
}

// The pose is read back from the transform, not taken from the caller. Going through a parent may
// round it, and SyncFromTransform compares exactly, so both sides must come from the same getter.
void Rigidbody::RememberSyncedPose() {
    native_->syncedPosition = transform().position();
    native_->syncedRotation = transform().rotation();
}

void Rigidbody::Rebuild() {
    if (native_ == nullptr) {
        return;
    }
    btCompoundShape& compound = native_->compound;
    // Emptied first because the compound only points to its shapes, and assigning part.built below
    // replaces them.
    while (compound.getNumChildShapes() > 0) {
        compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
    }
    const Transform& self = transform();
    const Quaternion inverseRotation = Inverse(self.rotation());
    for (Collider* collider : colliders_) {
        ColliderNative& part = collider->native();
        const Transform& placed = collider->transform();
        part.built = ShapeFactory::Build(collider->Geometry(), placed.lossyScale());
        // The offset is measured in the object's own axes without its scale, which is built into
        // the shape instead. An unrotated body at (10, 0, 0) and a collider at (10, 1, 2) give (0,
        // 1, 2).
        const Vector3 relativePosition = inverseRotation * (placed.position() - self.position());
        const Quaternion relativeRotation = inverseRotation * placed.rotation();
        // This pose is relative to the object's origin, not the centre of mass, so
        // MoveCenterOfMass can reuse it for a new centre.
        part.localPose = ToBullet(relativePosition, relativeRotation) * part.built.offset;
        compound.addChildShape(Translation(-centerOfMass_) * part.localPose,
                               part.built.shape.get());
    }
    // Waits for the loop to end, since the centre needs the pose and volume of each shape.
    if (automaticCenterOfMass_) {
        MoveCenterOfMass(AutomaticCenter());
    }
    // Called here too because MoveCenterOfMass may not have run, and skips this when the inertia
    // was set by hand.
    ApplyMassProperties();
    // New shapes need new contact pairs.
    World().Refilter(*native_->body);
}

Vector3 Rigidbody::AutomaticCenter() const {
    btVector3 weighted(0, 0, 0);
    float volume = 0.0f;
    for (Collider* collider : colliders_) {
        const ColliderNative& part = collider->native();
        weighted += part.localPose.getOrigin() * part.built.volume;
        volume += part.built.volume;
    }
    // The average of the shape centres weighted by volume: volume 3 at z = 0 and volume 1 at z = 4
    // give z = 1. Without volume the object's origin serves.
    return volume > 0.0f ? FromBullet(weighted / volume) : Vector3(0.0f);
}

void Rigidbody::MoveCenterOfMass(Vector3 localCenter) {
    if (native_ == nullptr) {
        centerOfMass_ = localCenter;
        return;
    }
    // The object's origin stays where it is; only the body's frame moves.
    const btTransform objectPose = ToBullet(ObjectPosition(), ObjectRotation());
    // Changed only after the object's pose was read with the old centre. For an unrotated object
    // at the origin and a new centre (0, -0.5, 0), the body's frame moves to y = -0.5 and
    // ObjectPosition still gives the origin.
    centerOfMass_ = localCenter;
    btCompoundShape& compound = native_->compound;
    for (int i = 0; i < compound.getNumChildShapes(); ++i) {
        const ColliderNative& part = colliders_[static_cast<size_t>(i)]->native();
        compound.updateChildTransform(i, Translation(-centerOfMass_) * part.localPose, false);
    }
    compound.recalculateLocalAabb();
    btRigidBody& body = *native_->body;
    const btTransform pose = objectPose * Translation(centerOfMass_);
    body.setWorldTransform(pose);
    body.setInterpolationWorldTransform(pose);
    // An inertia set by hand does not depend on the centre; an automatic one does, through the
    // shape offsets.
    if (!automaticInertia_) {
        return;
    }
    ApplyMassProperties();
}

Vector3 Rigidbody::AutomaticInertia() const {
    float volume = 0.0f;
    for (Collider* collider : colliders_) {
        volume += collider->native().built.volume;
    }
    // Written as a negation so that NaN ends up here too. A unit cube has a sixth of its mass
    // about each axis, so 1200 kg gives 200.
    if (!(volume > 0.0f)) {
        // No solid: a unit cube's inertia keeps the body well behaved.
        return Vector3(mass_ / 6.0f);
    }
    btVector3 inertia(0, 0, 0);
    for (Collider* collider : colliders_) {
        const ColliderNative& part = collider->native();
        // Mass is split by volume: 1200 kg over volumes 3 and 1 gives 900 and 300. Each share is
        // then turned to the body's axes and shifted to the centre of mass. Cross terms are left
        // out, so the body's axes are treated as the principal ones.
        const float share = mass_ * part.built.volume / volume;
        const btVector3 offset = part.localPose.getOrigin() - ToBullet(centerOfMass_);
        inertia += RotatedDiagonal(part.localPose.getBasis(), part.built.unitInertia * share);
        inertia += ShiftedDiagonal(share, offset);
    }
    return FromBullet(inertia);
}

void Rigidbody::ApplyMassProperties() {
    if (native_ == nullptr) {
        return;
    }
    if (automaticInertia_) {
        inertiaTensor_ = AutomaticInertia();
    }
    btRigidBody& body = *native_->body;
    if (isKinematic_) {
        body.setMassProps(0.0f, btVector3(0, 0, 0));
        // Bullet marks massless bodies static; a kinematic one must stay in
        // its moving list so that it gets velocities from its moves.
        body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT);
    } else {
        assert(mass_ > 0.0f && std::isfinite(mass_));
        assert(inertiaTensor_.x > 0.0f && inertiaTensor_.y > 0.0f && inertiaTensor_.z > 0.0f);
        assert(std::isfinite(inertiaTensor_.x + inertiaTensor_.y + inertiaTensor_.z));
        body.setMassProps(mass_, ToBullet(inertiaTensor_));
    }
    body.updateInertiaTensor();
    // Bullet keeps gravity as a force and folds the linear factor into the inverse mass, so both
    // are applied again for the new mass.
    ApplyGravity();
    ApplyConstraints();
}

void Rigidbody::ApplyKinematicState() {
    btRigidBody& body = *native_->body;
    int flags = body.getCollisionFlags();
    if (isKinematic_) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
        body.setActivationState(DISABLE_DEACTIVATION);
    } else {
        flags &= ~btCollisionObject::CF_KINEMATIC_OBJECT;
        // A plain activate cannot leave DISABLE_DEACTIVATION, the state a kinematic body is in, so
        // the change is forced; otherwise the body could never fall asleep again.
        body.forceActivationState(ACTIVE_TAG);
        body.activate(true);
    }
    body.setCollisionFlags(flags);
}

void Rigidbody::ApplyGravity() {
    if (native_ == nullptr) {
        return;
    }
    btRigidBody& body = *native_->body;
    if (useGravity_) {
        body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(World().world.getGravity());
    } else {
        // The flag keeps Bullet from handing the world's gravity back when the body is added to
        // the world or that gravity changes.
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(btVector3(0, 0, 0));
    }
}

void Rigidbody::ApplyConstraints() {
    if (native_ == nullptr) {
        return;
    }
    // A factor of 0 blocks forces along a world axis and 1 lets them through: freezing only the y
    // position gives (1, 0, 1).
    auto freeAlong = [this](uint32_t flag) { return (constraints_ & flag) != 0 ? 0.0f : 1.0f; };
    btRigidBody& body = *native_->body;
    body.setLinearFactor(btVector3(freeAlong(kFreezePositionX), freeAlong(kFreezePositionY),
                                   freeAlong(kFreezePositionZ)));
    body.setAngularFactor(btVector3(freeAlong(kFreezeRotationX), freeAlong(kFreezeRotationY),
                                    freeAlong(kFreezeRotationZ)));
}

Vector3 Rigidbody::WorldInertiaTimes(Vector3 value) const {
    const Quaternion rotation = ObjectRotation();
    // The inertia is diagonal only in the body's own axes, so the value is turned into them,
    // scaled per axis and turned back.
    return rotation * ((Inverse(rotation) * value) * inertiaTensor_);
}

}  // namespace engine
