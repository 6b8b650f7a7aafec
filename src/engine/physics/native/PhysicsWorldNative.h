#pragma once

// The Bullet world behind PhysicsWorld and the lists of everything simulated in
// it. Internal to the physics module.

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/native/ContactTracker.h"
#include "engine/physics/native/NativeObjects.h"
#include "engine/physics/native/QueryHit.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Collider;
class Joint;
class Rigidbody;
class WheelCollider;

struct PhysicsWorld::Native {
    Native();
    ~Native();

    // Whether the broadphase should pair two objects: never two parts of one
    // body, never two bodies that do not move, never layers the matrix keeps apart.
    bool ShouldCollide(const btCollisionObject& a, const btCollisionObject& b) const;
    bool LayersCollide(int layerA, int layerB) const {
        return (collisionMatrix[layerA & 31] & (1u << (layerB & 31))) != 0;
    }
    // The layers that collide with `layer`, as a query mask.
    int32_t CollisionMaskOf(int layer) const {
        return static_cast<int32_t>(collisionMatrix[layer & 31]);
    }

    void AddObject(btRigidBody& object);
    void RemoveObject(btRigidBody& object);
    // Re-pairs an object after one of the filter's inputs changed (its layer,
    // the matrix, its body's collision detection).
    void Refilter(btRigidBody& object);
    void RefilterAll();

    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);
    void RegisterStandalone(Collider& collider);
    void UnregisterStandalone(Collider& collider);
    void Register(WheelCollider& wheel);
    void Unregister(WheelCollider& wheel);
    void Register(Joint& joint);
    void Unregister(Joint& joint);
    // Joints let go of a body whose Bullet object is rebuilt or removed, and
    // connect again once it is back.
    void ReleaseJointsOf(const Rigidbody& body);
    void ConnectPendingJoints();
    void SyncStandaloneColliders();
    void SyncStandalone(Collider& collider);

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::unique_ptr<btOverlapFilterCallback> filter;
    std::array<uint32_t, 32> collisionMatrix;

    std::vector<Rigidbody*> bodies;
    std::vector<Collider*> standaloneColliders;
    std::vector<WheelCollider*> wheels;
    std::vector<Joint*> joints;
    ContactTracker contacts;
    float stepDeltaTime = 0.02f;
    // Reused by each ray query (none runs inside another): the plain boxes
    // its path crossed and, for a nearest-hit query, its hits.
    std::vector<const btCollisionObject*> rayBoxes;
    std::vector<QueryHit> rayHits;
};

}  // namespace engine
