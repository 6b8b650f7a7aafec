#pragma once

// The Bullet objects behind colliders and bodies. Internal to the physics module.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/physics/native/ShapeFactory.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <memory>

namespace engine {

class Collider;
class Rigidbody;

// What each Bullet collision object stands for. A compound body object has a
// body and no collider (the child index names the collider); a collider's own
// object has the collider and, for triggers under a body, that body.
struct PhysicsObjectTag {
    Rigidbody* body = nullptr;
    Collider* collider = nullptr;

    static const PhysicsObjectTag* Of(const btCollisionObject* object) {
        return static_cast<const PhysicsObjectTag*>(object->getUserPointer());
    }
};

struct ColliderNative {
    BuiltShape built;
    // The collider's own object when it is static, a trigger or self-moving.
    std::unique_ptr<btRigidBody> object;
    // The body whose compound shape holds this collider, and where the
    // collider's shape sits in that body's object frame.
    Rigidbody* compoundOwner = nullptr;
    btTransform localPose = btTransform::getIdentity();
    PhysicsObjectTag tag;
    Vector3 syncedPosition{0.0f};
    Quaternion syncedRotation{1.0f, 0.0f, 0.0f, 0.0f};
    // The object's layer the pairs were filtered with.
    int layer = 0;
    bool registered = false;
};

struct BodyNative {
    std::unique_ptr<btRigidBody> body;
    btCompoundShape compound{false};
    PhysicsObjectTag tag;
    Vector3 syncedPosition{0.0f};
    Quaternion syncedRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 velocityBeforeStep{0.0f};
    // Where Bullet's body (at the centre of mass) stood before the step.
    btTransform poseBeforeStep = btTransform::getIdentity();
    int layer = 0;
};

}  // namespace engine
