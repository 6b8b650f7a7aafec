#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

// One waypoint of an AI path: where it is, how far a driver may swerve from
// the line there, and how fast it may go.
struct WaypointData {
    // The origin when missing.
    engine::Ref<engine::Transform> Point;
    // Metres a driver may move left of the line.
    float OvertakeZoneLeft = 0.0f;
    // Metres a driver may move right of the line.
    float OvertakeZoneRight = 0.0f;
    // Metres per second, the unit of the cars' CurrentSpeed.
    float SpeedLimit = 0.0f;
};

}  // namespace game
