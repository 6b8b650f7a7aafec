#pragma once

// Turns Bullet's contact manifolds into enter, stay and exit hooks. Internal to
// the physics module.

#include "engine/core/Ref.h"
#include "engine/physics/Collision.h"

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>

#include <cstdint>
#include <map>
#include <utility>

namespace engine {

class Collider;

class ContactTracker {
public:
    // After a step: every touching collider pair gets enter (new), stay (kept)
    // or exit (gone), on the behaviours of both sides.
    void Update(btDispatcher& dispatcher);
    // A collider leaves the simulation: each of its pairs exits now.
    void Forget(Collider& collider);

private:
    using PairKey = std::pair<uint64_t, uint64_t>;
    struct Pair {
        Ref<Collider> first;
        Ref<Collider> second;
        bool trigger = false;
        // As seen from `first`; the other side's view is mirrored from it.
        Collision fromFirst;
    };
    enum class Phase { Enter, Stay, Exit };

    static void AddManifold(const btPersistentManifold& manifold, std::map<PairKey, Pair>& pairs);
    static void Dispatch(Phase phase, Pair& pair);

    std::map<PairKey, Pair> pairs_;
};

}  // namespace engine
