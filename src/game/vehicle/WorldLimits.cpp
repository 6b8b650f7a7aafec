/*
 * Checks a position against the floor, then any bounds; with no instance, only the default floor
 * counts.
 */
#include "game/vehicle/WorldLimits.h"

namespace game {

bool WorldLimits::Contains(engine::Vector3 position) {
    const WorldLimits* limits = Instance();
    const float floor = limits != nullptr ? limits->FloorHeight : kDefaultFloorHeight;
    // Negated so that a NaN height counts as outside.
    if (!(position.y >= floor)) {
        return false;
    }
    return limits == nullptr || !limits->HasBounds || limits->Bounds.Contains(position);
}

}  // namespace game
