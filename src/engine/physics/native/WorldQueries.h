#pragma once

// Ray casts, sweeps and overlap tests on the Bullet world, with our filters.
// Internal to the physics module; Physics, the wheels and the character
// controller build on it.

#include "engine/core/LayerMask.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/physics/native/PhysicsWorldNative.h"
#include "engine/physics/native/QueryHit.h"

#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include <cstdint>
#include <vector>

namespace engine {

class Collider;
class Rigidbody;

struct QueryFilter {
    int32_t layerMask = LayerMask::kDefaultQueryMask;
    bool hitTriggers = false;
    // Parts of this body are skipped (a wheel ignores its own vehicle).
    const Rigidbody* ignoredBody = nullptr;
    // This collider is skipped (a character controller ignores itself).
    const Collider* ignoredCollider = nullptr;
    // Only colliders that never move (no body, not moved by hand) are found.
    bool staticOnly = false;

    bool Accepts(const Collider& collider) const;
};

class WorldQueries {
public:
    explicit WorldQueries(PhysicsWorld::Native& native) : native_(native) {}

    // Hits along a unit direction; with `nearestOnly` at most one. Sorted by distance.
    void Ray(Vector3 origin, Vector3 direction, float maxDistance, const QueryFilter& filter,
             bool nearestOnly, std::vector<QueryHit>& hits) const;
    bool NearestRay(Vector3 origin, Vector3 direction, float maxDistance, const QueryFilter& filter,
                    QueryHit& hit) const;
    // The first hit of a convex shape moved along a unit direction.
    bool Sweep(const btConvexShape& shape, Quaternion rotation, Vector3 origin, Vector3 direction,
               float distance, const QueryFilter& filter, QueryHit& hit) const;
    // Colliders overlapping a shape at a pose, each once.
    void Overlap(btCollisionShape& shape, Vector3 position, Quaternion rotation,
                 const QueryFilter& filter, bool firstOnly, std::vector<Collider*>& found) const;

    // Collider behind one Bullet object and child index of its shape.
    static Collider* Resolve(const btCollisionObject* object, int childIndex);

private:
    float FiniteLength(Vector3 origin, float maxDistance) const;

    PhysicsWorld::Native& native_;
};

}  // namespace engine
