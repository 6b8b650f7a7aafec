#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/native/BulletMath.h"
#include "engine/physics/native/NativeObjects.h"
#include "engine/physics/native/PhysicsWorldNative.h"

namespace engine {

Collider::Collider() : native_(std::make_unique<ColliderNative>()) {}

// Defined here because unique_ptr needs the complete ColliderNative to destroy it, and the header
// only declares that type.
Collider::~Collider() = default;

void Collider::OnEnable() {
    Join();
}

void Collider::OnDisable() {
    Leave();
}

bool Collider::joined() const {
    return native_->registered;
}

void Collider::SetIsTrigger(bool trigger) {
    if (trigger == isTrigger_) {
        return;
    }
    isTrigger_ = trigger;
    GeometryChanged();
}

void Collider::SetMaterial(const PhysicMaterial& material) {
    // Contacts read the material through the collider when they form, so
    // nothing in the simulation needs rebuilding.
    material_ = material;
}

void Collider::SetExcludeLayers(int32_t layers) {
    if (layers == excludeLayers_) {
        return;
    }
    excludeLayers_ = layers;
    // Pairs the collider already has are dropped and asked for anew.
    GeometryChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
    // While joined, the answer is the body recorded by Join; otherwise the parents are searched
    // afresh.
    if (native_->registered) {
        return native_->tag.body;
    }
    return FindBody();
}

Rigidbody* Collider::FindBody() const {
    // Only the nearest body counts: a collider below a nested body belongs to
    // that body, not to an outer one.
    Rigidbody* nearest = GetComponentInParent<Rigidbody>();
    // A nearest body that is not simulated gives null; the search does not go on to an outer one.
    return nearest != nullptr && nearest->simulated() ? nearest : nullptr;
}

bool Collider::ContainsPoint(Vector3 worldPoint) const {
    const Transform& self = transform();
    const Vector3 local = self.InverseTransformPoint(worldPoint);
    // Works from the geometry and transform alone, so it also answers for a collider that has not
    // joined.
    return ShapeFactory::Contains(Geometry(), self.lossyScale(), local);
}

void Collider::GeometryChanged() {
    // Outside the simulation there is nothing to rebuild, as the next Join reads the current
    // values.
    if (!native_->registered) {
        return;
    }
    Leave();
    Join();
}

void Collider::Join() {
    if (native_->registered || !isActiveAndEnabled()) {
        return;
    }
    Rigidbody* body = FindBody();
    native_->tag = PhysicsObjectTag{body, this};
    native_->registered = true;
    // Triggers and shapes a body cannot take in stand alone even below a body, which the tag still
    // records so that attachedRigidbody finds it.
    if (body != nullptr && !isTrigger_ && CanJoinRigidbody()) {
        native_->compoundOwner = body;
        body->AttachCollider(*this);
        return;
    }
    JoinAlone(body);
}

void Collider::JoinAlone(Rigidbody* carrier) {
    ColliderNative& self = *native_;
    const Transform& placed = transform();
    self.built = ShapeFactory::Build(Geometry(), placed.lossyScale());
    // Zero mass makes the object static by default, and the null motion state means its pose is
    // set directly below.
    btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, self.built.shape.get());
    self.object = std::make_unique<btRigidBody>(info);
    self.object->setUserPointer(&self.tag);
    self.object->setFriction(material_.friction);
    self.object->setRestitution(material_.bounciness);
    int flags = self.object->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (isTrigger_) {
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    if (MovesWithoutRigidbody()) {
        // Moved by code: Bullet derives its velocity from the pose change, so
        // bodies it walks into are pushed.
        flags =
            (flags & ~btCollisionObject::CF_STATIC_OBJECT) | btCollisionObject::CF_KINEMATIC_OBJECT;
    }
    self.object->setCollisionFlags(flags);
    if (isTrigger_ || MovesWithoutRigidbody() || carrier != nullptr) {
        // Objects that move by their transform must never fall asleep, or
        // their overlaps would stop being found.
        self.object->setActivationState(DISABLE_DEACTIVATION);
    }
    self.syncedPosition = placed.position();
    self.syncedRotation = placed.rotation();
    // The synced pose is the transform's own, while Bullet's pose also includes the offset of the
    // built shape.
    const btTransform pose = ToBullet(self.syncedPosition, self.syncedRotation) * self.built.offset;
    self.object->setWorldTransform(pose);
    // Setting the interpolation pose too keeps Bullet from seeing a jump from the origin as
    // motion.
    self.object->setInterpolationWorldTransform(pose);
    PhysicsWorld::Current().native().RegisterStandalone(*this);
}

void Collider::Leave() {
    ColliderNative& self = *native_;
    if (!self.registered) {
        return;
    }
    PhysicsWorld::Native& world = PhysicsWorld::Current().native();
    // Contacts are dropped first, while the collider's tag and object still exist.
    world.contacts.Forget(*this);
    if (self.compoundOwner != nullptr) {
        Rigidbody* owner = self.compoundOwner;
        self.compoundOwner = nullptr;
        owner->DetachCollider(*this);
    } else {
        world.UnregisterStandalone(*this);
    }
    // The object goes before the shape, to which it holds a plain pointer, and only after the
    // world has unregistered it.
    self.object.reset();
    self.built = BuiltShape{};
    self.tag = PhysicsObjectTag{};
    self.registered = false;
}

}  // namespace engine
