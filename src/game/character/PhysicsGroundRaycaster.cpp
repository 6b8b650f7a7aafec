/*
 * Answers ground queries with a physics raycast and reduces the engine's hit record to point,
 * normal and distance.
 */
#include "game/character/PhysicsGroundRaycaster.h"

#include "engine/physics/Physics.h"

namespace game {

std::optional<engine::GroundHit> PhysicsGroundRaycaster::Raycast(const engine::Ray& ray,
                                                                 float maxDistance,
                                                                 int layerMask) const {
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray, hit, maxDistance, layerMask,
                                  engine::QueryTriggerInteraction::Ignore)) {
        // A miss is an empty optional, so callers must test the result before reading it.
        return std::nullopt;
    }
    return engine::GroundHit{hit.point, hit.normal, hit.distance};
}

}  // namespace game
