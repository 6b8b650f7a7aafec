/*
 * Runs one Bullet step per fixed step and keeps bodies, wheels and joints in time with it. The
 * constructor hooks Step into the runtime's physics step, and the destructor unhooks it from that
 * same runtime. Within Step, engine state goes into Bullet, the solver runs, and poses come back
 * before joint breaks and contacts are handled. Gravity and layer changes are passed on at once to
 * what already exists.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Time.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/native/BulletMath.h"
#include "engine/physics/native/PhysicsWorldNative.h"
#include "engine/physics/native/SweptMotion.h"

namespace engine {

PhysicsWorld::PhysicsWorld() : native_(std::make_unique<Native>()), runtime_(&Runtime::Current()) {
    stepHandle_ = runtime_->physicsStep.Add([this] { Step(Time::fixedDeltaTime()); });
}

PhysicsWorld::~PhysicsWorld() {
    runtime_->physicsStep.Remove(stepHandle_);
}

PhysicsWorld& PhysicsWorld::Current() {
    return Runtime::Current().Service<PhysicsWorld>();
}

void PhysicsWorld::Step(float deltaTime) {
    Native& self = *native_;
    self.stepDeltaTime = deltaTime;
    self.ConnectPendingJoints();
    self.SyncStandaloneColliders();
    // Hooks and wheels may add or remove bodies; the lists are copied first.
    const std::vector<Rigidbody*> bodies = self.bodies;
    for (Rigidbody* body : bodies) {
        body->PrepareStep(deltaTime);
    }
    const std::vector<WheelCollider*> wheels = self.wheels;
    WheelCollider::DistributeSprungMass(wheels);
    for (WheelCollider* wheel : wheels) {
        wheel->Simulate(self, deltaTime);
    }
    for (Joint* joint : self.joints) {
        joint->BeginStep();
    }
    // Zero substeps makes Bullet take a single step of exactly deltaTime, with no time carried
    // over to the next call.
    self.world.stepSimulation(deltaTime, 0, deltaTime);
    for (Rigidbody* body : self.bodies) {
        // Clamped before FinishStep copies the pose to the transform.
        SweptMotion::Clamp(self, *body);
        body->FinishStep();
    }
    const std::vector<Joint*> joints = self.joints;
    for (Joint* joint : joints) {
        joint->CheckBreak(deltaTime);
    }
    self.contacts.Update(self.dispatcher);
    finiteCheck_.AfterStep(self.bodies, Time::fixedTime());
}

void PhysicsWorld::SyncTransforms() {
    native_->SyncStandaloneColliders();
    for (Rigidbody* body : native_->bodies) {
        body->SyncFromTransform();
    }
}

Vector3 PhysicsWorld::gravity() const {
    return FromBullet(native_->world.getGravity());
}

void PhysicsWorld::SetGravity(Vector3 gravity) {
    native_->world.setGravity(ToBullet(gravity));
    // Bullet's own setter passes over sleeping bodies, so each body that uses gravity gets it here
    // and wakes.
    for (Rigidbody* body : native_->bodies) {
        if (body->useGravity()) {
            body->native()->body->setGravity(ToBullet(gravity));
            body->native()->body->activate(true);
        }
    }
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) {
        return;
    }
    // Called for both orders to keep the matrix symmetric: layers 3 and 5 change bit 5 of row 3
    // and bit 3 of row 5.
    auto set = [&](int row, int column) {
        if (ignore) {
            native_->collisionMatrix[row] &= ~(1u << column);
        } else {
            native_->collisionMatrix[row] |= 1u << column;
        }
    };
    set(layerA, layerB);
    set(layerB, layerA);
    native_->RefilterAll();
}

bool PhysicsWorld::LayersCollide(int layerA, int layerB) const {
    return native_->LayersCollide(layerA, layerB);
}

}  // namespace engine
