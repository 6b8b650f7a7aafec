/*
 * Turns static query calls into work on the current world. Each query makes a filter from the
 * layer mask and the trigger choice, runs it through a short-lived WorldQueries on the world's
 * native side, and either translates QueryHit results into RaycastHit or hands back a list of
 * colliders. The layer, gravity and sync calls go straight to PhysicsWorld. The queries here do
 * not call SyncTransforms themselves, so code that has just moved something calls it first.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/native/BulletMath.h"
#include "engine/physics/native/WorldQueries.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>

namespace engine {
namespace {

// Looked up afresh for each query, so it follows whichever world is current.
WorldQueries Queries() {
    return WorldQueries(PhysicsWorld::Current().native());
}

QueryFilter FilterOf(int32_t layerMask, QueryTriggerInteraction triggers) {
    QueryFilter filter;
    filter.layerMask = layerMask;
    // A value other than Collide leaves triggers out.
    filter.hitTriggers = triggers == QueryTriggerInteraction::Collide;
    return filter;
}

RaycastHit ToRaycastHit(const QueryHit& hit) {
    RaycastHit result;
    result.point = hit.point;
    result.normal = hit.normal;
    result.distance = hit.distance;
    result.collider = hit.collider;
    return result;
}

std::vector<QueryHit> AllHits(Vector3 origin, Vector3 direction, float maxDistance,
                              int32_t layerMask, QueryTriggerInteraction triggers) {
    std::vector<QueryHit> hits;
    Queries().Ray(origin, direction, maxDistance, FilterOf(layerMask, triggers), false, hits);
    return hits;
}

}  // namespace

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                      int32_t layerMask, QueryTriggerInteraction triggers) {
    QueryHit nearest;
    if (!Queries().NearestRay(origin, direction, maxDistance, FilterOf(layerMask, triggers),
                              nearest)) {
        return false;
    }
    // Written only on a hit; on a miss the caller's value stays as it was.
    hit = ToRaycastHit(nearest);
    return true;
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int32_t layerMask,
                      QueryTriggerInteraction triggers) {
    // The hit is still worked out in full and then dropped; only the answer counts.
    RaycastHit ignored;
    return Raycast(origin, direction, ignored, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int32_t layerMask,
                      QueryTriggerInteraction triggers) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            int32_t layerMask, QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> results;
    for (const QueryHit& hit : AllHits(origin, direction, maxDistance, layerMask, triggers)) {
        results.push_back(ToRaycastHit(hit));
    }
    return results;
}

int Physics::RaycastNonAlloc(Vector3 origin, Vector3 direction, std::span<RaycastHit> results,
                             float maxDistance, int32_t layerMask,
                             QueryTriggerInteraction triggers) {
    // The hits are gathered before they are cut to the span's size. They come nearest first, so
    // the ones dropped are the farthest: 5 hits and room for 3 write the 3 nearest and return 3.
    // Elements past the returned count keep their old contents, and an empty span gives 0.
    const std::vector<QueryHit> hits = AllHits(origin, direction, maxDistance, layerMask, triggers);
    const size_t count = std::min(hits.size(), results.size());
    for (size_t i = 0; i < count; ++i) {
        results[i] = ToRaycastHit(hits[i]);
    }
    return static_cast<int>(count);
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                         float maxDistance, int32_t layerMask, QueryTriggerInteraction triggers) {
    btSphereShape sphere(radius);
    QueryHit found;
    // A sphere looks the same from all sides, so the identity rotation (w comes first) will do.
    if (!Queries().Sweep(sphere, Quaternion(1, 0, 0, 0), origin, direction, maxDistance,
                         FilterOf(layerMask, triggers), found)) {
        return false;
    }
    hit = ToRaycastHit(found);
    return true;
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, int32_t layerMask,
                                              QueryTriggerInteraction triggers) {
    btSphereShape sphere(radius);
    std::vector<Collider*> found;
    Queries().Overlap(sphere, center, Quaternion(1, 0, 0, 0), FilterOf(layerMask, triggers), false,
                      found);
    return found;
}

std::vector<Collider*> Physics::OverlapBox(Vector3 center, Vector3 halfExtents,
                                           Quaternion orientation, int32_t layerMask,
                                           QueryTriggerInteraction triggers) {
    // Half extents reach from the centre to each face, so (1, 2, 3) covers a box of 2 by 4 by 6.
    btBoxShape box(ToBullet(halfExtents));
    std::vector<Collider*> found;
    Queries().Overlap(box, center, orientation, FilterOf(layerMask, triggers), false, found);
    return found;
}

bool Physics::CheckSphere(Vector3 center, float radius, int32_t layerMask,
                          QueryTriggerInteraction triggers) {
    btSphereShape sphere(radius);
    std::vector<Collider*> found;
    // Only emptiness matters here, so one collider answers as well as a full list.
    Queries().Overlap(sphere, center, Quaternion(1, 0, 0, 0), FilterOf(layerMask, triggers), true,
                      found);
    return !found.empty();
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    PhysicsWorld::Current().IgnoreLayerCollision(layerA, layerB, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    // The matrix holds the pairs that collide and this asks the opposite, hence the negation.
    return !PhysicsWorld::Current().LayersCollide(layerA, layerB);
}

Vector3 Physics::gravity() {
    return PhysicsWorld::Current().gravity();
}

void Physics::SetGravity(Vector3 gravity) {
    PhysicsWorld::Current().SetGravity(gravity);
}

void Physics::SyncTransforms() {
    PhysicsWorld::Current().SyncTransforms();
}

}  // namespace engine
