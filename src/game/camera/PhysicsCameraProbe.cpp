/*
 * Measures how far a camera can move along a direction before it meets a collider without a
 * rigidbody. Cast uses one multi-hit ray when the radius is zero and repeated sphere sweeps
 * otherwise. Both paths ignore triggers, look past colliders that have a rigidbody, and give an
 * empty result when no fixed collider turns up within their four hits or sweeps.
 */
#include "game/camera/PhysicsCameraProbe.h"

#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

#include <array>

namespace game {
namespace {

// Enough hits to see past the bodies between the camera and a wall.
constexpr int kMaximumHits = 4;

}  // namespace

std::optional<float> PhysicsCameraProbe::Cast(engine::Vector3 origin, engine::Vector3 direction,
                                              float radius, float maxDistance,
                                              int32_t layerMask) const {
    if (maxDistance <= 0.0f) {
        return std::nullopt;
    }
    return radius > 0.0f ? CastSphere(origin, direction, radius, maxDistance, layerMask)
                         : CastRay(origin, direction, maxDistance, layerMask);
}

std::optional<float> PhysicsCameraProbe::CastRay(engine::Vector3 origin, engine::Vector3 direction,
                                                 float maxDistance, int32_t layerMask) const {
    std::array<engine::RaycastHit, kMaximumHits> hits;
    const int count = engine::Physics::RaycastNonAlloc(
        origin, direction, hits, maxDistance, layerMask, engine::QueryTriggerInteraction::Ignore);
    std::optional<float> nearest;
    for (int i = 0; i < count; ++i) {
        const engine::RaycastHit& hit = hits[static_cast<size_t>(i)];
        // The hits are not taken to be sorted by distance, so the nearest fixed one is found by
        // comparing them all.
        if (hit.rigidbody() == nullptr && (!nearest || hit.distance < *nearest)) {
            nearest = hit.distance;
        }
    }
    return nearest;
}

// A sweep reports only the first collider it meets: past a moving body it is
// cast again from just beyond that body's surface.
std::optional<float> PhysicsCameraProbe::CastSphere(engine::Vector3 origin,
                                                    engine::Vector3 direction, float radius,
                                                    float maxDistance, int32_t layerMask) const {
    // Distance from the origin to the current sweep's start; this holds only if direction has unit
    // length.
    float travelled = 0.0f;
    for (int attempt = 0; attempt < kMaximumHits && travelled < maxDistance; ++attempt) {
        engine::RaycastHit hit;
        const bool found = engine::Physics::SphereCast(
            origin + direction * travelled, radius, direction, hit, maxDistance - travelled,
            layerMask, engine::QueryTriggerInteraction::Ignore);
        if (!found) {
            return std::nullopt;
        }
        if (hit.rigidbody() == nullptr) {
            // The hit distance counts from the shifted start, so the part already travelled is
            // added back.
            return travelled + hit.distance;
        }
        // Steps one sphere diameter past the contact. With radius 0.2 and a body met at 1.0, the
        // next sweep starts at 1.4; a wall 0.6 further on is then reported at 2.0.
        travelled += hit.distance + 2.0f * radius;
    }
    return std::nullopt;
}

}  // namespace game
