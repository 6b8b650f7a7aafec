/*
 * Puts a pooled car on a lane and takes it off again for the traffic system. Spawning finds the
 * lane's path, sets the car down on it and stops it, then activates the object and hands path and
 * lane to its driver. Position and velocity are read from the transform and the rigidbody at each
 * call.
 */
#include "game/ai/TrafficCar.h"

#include "game/ai/AIPath.h"
#include "game/ai/TrafficAIControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"

namespace game {

namespace {

// Set down from a little above the road.
constexpr float kSpawnLift = 0.5f;

}  // namespace

void TrafficCar::Spawn(int lane, float distance) {
    AIPath* path = nullptr;
    if (LanePaths && lane >= 0 && lane < static_cast<int>(LanePaths->size())) {
        path = (*LanePaths)[static_cast<size_t>(lane)].get();
    }
    // A failed lookup leaves the car as it was: a sleeping car stays asleep and IsSpawned still
    // gives false.
    if (path == nullptr) {
        engine::Log::Warning("TrafficCar: no path for lane {}", lane);
        return;
    }
    const RoutePoint point = path->GetRoutePoint(distance);
    transform().SetPositionAndRotation(point.Position + engine::Vector3(0.0f, kSpawnLift, 0.0f),
                                       engine::LookRotation(point.Direction));
    // Clears motion left from an earlier run, so that the car starts at rest.
    if (auto* body = GetComponent<engine::Rigidbody>()) {
        body->SetVelocity(engine::Vectors::zero);
        body->SetAngularVelocity(engine::Vectors::zero);
    }
    lane_ = lane;
    gameObject()->SetActive(true);
    if (auto* driver = GetComponent<TrafficAIControl>()) {
        driver->AIPath = path;
        driver->Bind(this, lane);
        driver->RestartProgress();
    }
}

void TrafficCar::Despawn() {
    gameObject()->SetActive(false);
}

bool TrafficCar::IsSpawned() const {
    return gameObject()->activeSelf();
}

engine::Vector3 TrafficCar::Position() const {
    return transform().position();
}

engine::Vector3 TrafficCar::Velocity() const {
    const auto* body = GetComponent<engine::Rigidbody>();
    return body != nullptr ? body->velocity() : engine::Vectors::zero;
}

}  // namespace game
