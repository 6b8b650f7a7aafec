#pragma once

#include "engine/core/Event.h"
#include "engine/core/Runtime.h"
#include "engine/math/Vector.h"
#include "engine/physics/FiniteStateCheck.h"

#include <memory>

namespace engine {

// The simulated world of one Runtime: Bullet's discrete dynamics world behind
// our own types. It steps exactly once per fixed step, inside the frame loop's
// physics step: wheels and pending moves act first, then the solver runs, then
// transforms follow their bodies, joints break, and contact and trigger hooks
// are called. Reach it with PhysicsWorld::Current().
class PhysicsWorld : public RuntimeService {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    static PhysicsWorld& Current();

    // One simulation step; the frame loop calls it with the fixed step.
    void Step(float deltaTime);
    // Brings colliders and bodies to their transforms' poses now, for queries
    // made after moving them within the same step.
    void SyncTransforms();

    Vector3 gravity() const;
    void SetGravity(Vector3 gravity);

    // The symmetric layer collision matrix; every pair collides at first.
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore);
    bool LayersCollide(int layerA, int layerB) const;

    // The Bullet side, for the physics module's own types.
    struct Native;
    Native& native() { return *native_; }

private:
    std::unique_ptr<Native> native_;
    Runtime* runtime_;
    EventHandle stepHandle_;
    FiniteStateCheck finiteCheck_;
};

}  // namespace engine
