/*
 * Keeps the last place where a vehicle stood settled and picks where to put it back. Track, called
 * each physics step, overwrites lastSafe_ once the vehicle has stood long enough; PlaceToReturnTo
 * prefers that place, then a respawn point, then the one given to SetStart.
 */
#include "game/vehicle/VehicleRecovery.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <cmath>
#include <limits>

namespace game {

VehiclePlace VehicleRecovery::PlaceOf(engine::Vector3 position, engine::Quaternion rotation) {
    return {position, engine::EulerAngles(rotation).y};
}

void VehicleRecovery::SetStart(engine::Vector3 position, engine::Quaternion rotation) {
    start_ = PlaceOf(position, rotation);
}

void VehicleRecovery::Track(engine::Vector3 position, engine::Quaternion rotation, bool standing,
                            float dt) {
    const bool upright = engine::Dot(rotation * engine::Vectors::up, engine::Vectors::up) >=
                         kUprightCosine;
    const bool moved =
        lastPosition_ && engine::Distance(*lastPosition_, position) > kLargestStepMotion;
    // Updated on failing steps too, so that a jump spoils only the step it happens in.
    lastPosition_ = position;
    if (!standing || !upright || moved) {
        standingFor_ = 0.0f;
        return;
    }
    // With steps of 0.02 s a place becomes safe after about 25 good steps in a row; one bad step
    // restarts the count.
    standingFor_ += dt;
    if (standingFor_ >= kSettledSeconds) {
        lastSafe_ = PlaceOf(position, rotation);
    }
}

std::optional<VehiclePlace> VehicleRecovery::NearestRespawn(engine::Vector3 from) {
    std::optional<VehiclePlace> nearest;
    // Infinity lets the first point win; with no points the result stays empty.
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (engine::GameObject* point : engine::GameObject::FindGameObjectsWithTag("Respawn")) {
        const engine::Transform& placed = point->transform();
        const float distance = engine::Distance(placed.position(), from);
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = PlaceOf(placed.position(), placed.rotation());
            nearest->lift = kRespawnLift;
        }
    }
    return nearest;
}

VehiclePlace VehicleRecovery::PlaceToReturnTo(engine::Vector3 from) const {
    if (lastSafe_) {
        return *lastSafe_;
    }
    if (std::optional<VehiclePlace> respawn = NearestRespawn(from)) {
        return *respawn;
    }
    return start_;
}

}  // namespace game
