#pragma once

#include "engine/math/Vector.h"

namespace game {

// A point of an AI path found by distance along it.
struct RoutePoint {
    engine::Vector3 Position{0.0f};
    // Unit vector along the path; zero where the path does not move.
    engine::Vector3 Direction{0.0f};
    float OvertakeZoneLeft = 0.0f;
    float OvertakeZoneRight = 0.0f;
    // Metres per second.
    float SpeedLimit = 0.0f;
};

}  // namespace game
