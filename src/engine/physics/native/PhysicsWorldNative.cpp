/*
 * Sets up the Bullet world and keeps the lists of bodies, standalone colliders, wheels and joints
 * that take part in it. Bullet's broadphase asks LayerFilter about each candidate pair, which
 * passes the question to ShouldCollide; that reads both objects' tags, layers and flags. The
 * answer is not asked again while a pair lasts, so a change to anything the filter reads must be
 * followed by Refilter or RefilterAll. Joints are only listed on registration and connected later
 * by ConnectPendingJoints, while SyncStandaloneColliders carries moved transforms into Bullet.
 */
#include "engine/physics/native/PhysicsWorldNative.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/native/BulletMath.h"
#include "engine/physics/native/WorldQueries.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include <algorithm>

namespace engine {
namespace {

// Replaces Bullet's own group and mask test for new broadphase pairs. It refers to the Native that
// owns it and must not outlive it.
class LayerFilter : public btOverlapFilterCallback {
public:
    explicit LayerFilter(const PhysicsWorld::Native& native) : native_(native) {}

    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        return native_.ShouldCollide(*static_cast<const btCollisionObject*>(a->m_clientObject),
                                     *static_cast<const btCollisionObject*>(b->m_clientObject));
    }

private:
    const PhysicsWorld::Native& native_;
};

const PhysicMaterial* MaterialOf(const btCollisionObjectWrapper* wrapper, int index) {
    const Collider* collider = WorldQueries::Resolve(wrapper->getCollisionObject(), index);
    return collider != nullptr ? &collider->material() : nullptr;
}

// Each contact point takes the combined material of the two colliders that
// touch there, also for the parts of a compound body.
bool CombineMaterials(btManifoldPoint& point, const btCollisionObjectWrapper* first, int,
                      int index0, const btCollisionObjectWrapper* second, int, int index1) {
    const PhysicMaterial* a = MaterialOf(first, index0);
    const PhysicMaterial* b = MaterialOf(second, index1);
    // The point then keeps the friction and restitution Bullet computed before this callback.
    // Bullet makes the call only if one of the two objects has the CF_CUSTOM_MATERIAL_CALLBACK
    // flag.
    if (a == nullptr || b == nullptr) {
        return false;
    }
    point.m_combinedFriction =
        PhysicMaterial::Combine(a->friction, a->frictionCombine, b->friction, b->frictionCombine);
    point.m_combinedRestitution =
        PhysicMaterial::Combine(a->bounciness, a->bounceCombine, b->bounciness, b->bounceCombine);
    return true;
}

// What the pair filter needs to know about one side. A null tag marks an object that stands for no
// collider or body, and such an object pairs with nothing.
struct Participant {
    const PhysicsObjectTag* tag;
    int layer;
    bool moves;
    bool solid;
    int32_t excluded;  // layers the collider never meets
};

Participant Describe(const btCollisionObject& object) {
    const PhysicsObjectTag* tag = PhysicsObjectTag::Of(&object);
    if (tag == nullptr) {
        return {nullptr, 0, false, false, 0};
    }
    // The collider takes precedence, so a trigger under a body is filtered by its own object's
    // layer, while a compound body uses the layer of the body's object. A tag must name at least
    // one of the two.
    const Component* owner = tag->collider != nullptr ? static_cast<const Component*>(tag->collider)
                                                      : static_cast<const Component*>(tag->body);
    const bool moves = tag->body != nullptr ||
                       (tag->collider != nullptr && tag->collider->MovesWithoutRigidbody());
    // A compound body has no collider in its tag and so counts as solid with no excluded layers.
    const bool solid = tag->collider == nullptr || !tag->collider->isTrigger();
    const int32_t excluded = tag->collider != nullptr ? tag->collider->excludeLayers() : 0;
    return {tag, owner->gameObject()->layer(), moves, solid, excluded};
}

}  // namespace

PhysicsWorld::Native::Native() : filter(std::make_unique<LayerFilter>(*this)) {
    collisionMatrix.fill(~0u);
    world.setGravity(btVector3(0.0f, -9.81f, 0.0f));
    world.getPairCache()->setOverlapFilterCallback(filter.get());
    // Static colliders that move are refreshed one by one when they do.
    world.setForceUpdateAllAabbs(false);
    // Twice Bullet's default: joints whose limits stop a swinging body
    // otherwise stretch and overshoot visibly.
    world.getSolverInfo().m_numIterations = 20;
    // This is a Bullet global shared by all worlds; each constructor sets the same function, so
    // several worlds can coexist.
    gContactAddedCallback = CombineMaterials;
}

PhysicsWorld::Native::~Native() {
    // The pair cache holds a plain pointer to the filter, so it is cleared before the members are
    // destroyed, whichever of them goes first.
    world.getPairCache()->setOverlapFilterCallback(nullptr);
}

bool PhysicsWorld::Native::ShouldCollide(const btCollisionObject& a,
                                         const btCollisionObject& b) const {
    const Participant first = Describe(a);
    const Participant second = Describe(b);
    // Two objects that never move cannot start or stop touching by themselves, so static pairs are
    // refused early.
    if (first.tag == nullptr || second.tag == nullptr || (!first.moves && !second.moves)) {
        return false;
    }
    // Keeps a body's triggers from reporting the body they belong to, or each other. The null test
    // matters: two colliders without a body would otherwise compare equal.
    if (first.tag->body != nullptr && first.tag->body == second.tag->body) {
        return false;
    }
    // A character controller finds solid obstacles by its own sweeps; only
    // bodies and triggers need Bullet to pair with it.
    const bool anyBody = first.tag->body != nullptr || second.tag->body != nullptr;
    // Refuses a character against a wall or another character, but lets a character meet a
    // trigger, since one side is then not solid.
    if (!anyBody && first.solid && second.solid) {
        return false;
    }
    // Covers triggers under a body as well, because their tag names that body.
    for (const Participant* side : {&first, &second}) {
        if (side->tag->body != nullptr && !side->tag->body->detectCollisions()) {
            return false;
        }
    }
    if (LayerMask::Contains(first.excluded, second.layer) ||
        LayerMask::Contains(second.excluded, first.layer)) {
        return false;
    }
    return LayersCollide(first.layer, second.layer);
}

void PhysicsWorld::Native::AddObject(btRigidBody& object) {
    // The flag is read at the moment of adding, so an object whose trigger state changes has to be
    // removed and added again to be handled the right way.
    if (object.getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) {
        // A trigger is a plain collision object: Bullet must not hand it to
        // the solver, only find its overlaps.
        world.addCollisionObject(&object);
    } else {
        world.addRigidBody(&object);
    }
}

void PhysicsWorld::Native::RemoveObject(btRigidBody& object) {
    // Bullet's world removes a rigid body as such when given one.
    world.removeCollisionObject(&object);
}

void PhysicsWorld::Native::Refilter(btRigidBody& object) {
    // Without a broadphase handle the object is not in the world, and re-adding it would bring in
    // something that was never registered.
    if (object.getBroadphaseHandle() == nullptr) {
        return;
    }
    // Re-adding drops the object's pairs; the broadphase asks the filter anew.
    RemoveObject(object);
    AddObject(object);
}

void PhysicsWorld::Native::RefilterAll() {
    for (Rigidbody* body : bodies) {
        Refilter(*body->native()->body);
    }
    for (Collider* collider : standaloneColliders) {
        Refilter(*collider->native().object);
    }
}

void PhysicsWorld::Native::Register(Rigidbody& body) {
    body.native()->layer = body.gameObject()->layer();
    world.addRigidBody(body.native()->body.get());
    bodies.push_back(&body);
}

void PhysicsWorld::Native::Unregister(Rigidbody& body) {
    // Joints go first so that no constraint is left tied to a body that has left the world. They
    // stay in `joints`, and ConnectPendingJoints will try them again.
    ReleaseJointsOf(body);
    world.removeRigidBody(body.native()->body.get());
    std::erase(bodies, &body);
}

void PhysicsWorld::Native::RegisterStandalone(Collider& collider) {
    collider.native().layer = collider.gameObject()->layer();
    AddObject(*collider.native().object);
    standaloneColliders.push_back(&collider);
}

void PhysicsWorld::Native::UnregisterStandalone(Collider& collider) {
    // The object may already be gone; the list entry is erased regardless, so no stale pointer
    // remains for the sync loop.
    if (collider.native().object != nullptr) {
        RemoveObject(*collider.native().object);
    }
    std::erase(standaloneColliders, &collider);
}

void PhysicsWorld::Native::Register(WheelCollider& wheel) {
    // A wheel has no Bullet object, so the list entry is its whole registration.
    wheels.push_back(&wheel);
}

void PhysicsWorld::Native::Unregister(WheelCollider& wheel) {
    std::erase(wheels, &wheel);
}

void PhysicsWorld::Native::Register(Joint& joint) {
    joints.push_back(&joint);
}

void PhysicsWorld::Native::Unregister(Joint& joint) {
    // Disconnected while still listed, because ReleaseJointsOf can no longer reach a joint once it
    // is erased.
    joint.Disconnect();
    std::erase(joints, &joint);
}

void PhysicsWorld::Native::ReleaseJointsOf(const Rigidbody& body) {
    for (Joint* joint : joints) {
        if (joint->Involves(body)) {
            joint->Disconnect();
        }
    }
}

void PhysicsWorld::Native::ConnectPendingJoints() {
    for (Joint* joint : joints) {
        // Called on every listed joint, connected or not, so Connect has to cope with a joint that
        // already has its constraint.
        joint->Connect();
    }
}

void PhysicsWorld::Native::SyncStandaloneColliders() {
    for (Collider* collider : standaloneColliders) {
        SyncStandalone(*collider);
    }
}

void PhysicsWorld::Native::SyncStandalone(Collider& collider) {
    ColliderNative& self = collider.native();
    // Checked before the pose, since the early return below would otherwise hide a layer change on
    // a collider that stands still.
    if (const int layer = collider.gameObject()->layer(); layer != self.layer) {
        self.layer = layer;
        Refilter(*self.object);
    }
    const Transform& placed = collider.transform();
    const Vector3 position = placed.position();
    const Quaternion rotation = placed.rotation();
    if (position == self.syncedPosition && rotation == self.syncedRotation) {
        return;
    }
    self.syncedPosition = position;
    self.syncedRotation = rotation;
    // Bullet derives a self-moving collider's velocity from the change of
    // pose, so only its new pose is set.
    self.object->setWorldTransform(ToBullet(position, rotation) * self.built.offset);
    // For static colliders and triggers both poses are made equal, so a moved one counts as placed
    // there and Bullet sees no motion to derive a velocity from.
    if (!collider.MovesWithoutRigidbody()) {
        self.object->setInterpolationWorldTransform(self.object->getWorldTransform());
    }
    // The constructor turned off the refresh of all bounds, so without this call the broadphase
    // would keep looking for a moved static collider at its old place.
    world.updateSingleAabb(self.object.get());
}

}  // namespace engine
