#pragma once

#include "engine/core/LayerMask.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

namespace engine {

class Collider;

// Queries of the current world and its layer collision matrix. Every query
// takes a layer mask (default: all layers but "Ignore Raycast") and reports
// triggers only when asked. A ray or sweep that starts inside a collider does
// not report that collider; wheel colliders are never hit. Distances may be
// infinite.
class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    static constexpr int32_t kDefaultMask = LayerMask::kDefaultQueryMask;
    static constexpr QueryTriggerInteraction kDefaultTriggers = QueryTriggerInteraction::Ignore;

    // The nearest hit along the ray.
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit,
                        float maxDistance = kInfinity, int32_t layerMask = kDefaultMask,
                        QueryTriggerInteraction triggers = kDefaultTriggers);
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                        int32_t layerMask = kDefaultMask,
                        QueryTriggerInteraction triggers = kDefaultTriggers);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        int32_t layerMask = kDefaultMask,
                        QueryTriggerInteraction triggers = kDefaultTriggers);
    // Every hit along the ray, nearest first.
    static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction,
                                              float maxDistance = kInfinity,
                                              int32_t layerMask = kDefaultMask,
                                              QueryTriggerInteraction triggers = kDefaultTriggers);
    // The nearest hits that fit into `results`; returns how many were written.
    static int RaycastNonAlloc(Vector3 origin, Vector3 direction, std::span<RaycastHit> results,
                               float maxDistance = kInfinity, int32_t layerMask = kDefaultMask,
                               QueryTriggerInteraction triggers = kDefaultTriggers);
    // The first collider a sphere meets when moved along the ray; `hit.point`
    // is on that collider's surface.
    static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                           float maxDistance = kInfinity, int32_t layerMask = kDefaultMask,
                           QueryTriggerInteraction triggers = kDefaultTriggers);

    static std::vector<Collider*> OverlapSphere(
        Vector3 center, float radius, int32_t layerMask = kDefaultMask,
        QueryTriggerInteraction triggers = kDefaultTriggers);
    static std::vector<Collider*> OverlapBox(Vector3 center, Vector3 halfExtents,
                                             Quaternion orientation = Quaternion(1, 0, 0, 0),
                                             int32_t layerMask = kDefaultMask,
                                             QueryTriggerInteraction triggers = kDefaultTriggers);
    static bool CheckSphere(Vector3 center, float radius, int32_t layerMask = kDefaultMask,
                            QueryTriggerInteraction triggers = kDefaultTriggers);

    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    static Vector3 gravity();
    static void SetGravity(Vector3 gravity);
    // Moves colliders and bodies to their transforms now (the step does it by
    // itself), for queries right after moving them.
    static void SyncTransforms();
};

}  // namespace engine
