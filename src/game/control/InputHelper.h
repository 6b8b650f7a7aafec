#pragma once

#include "engine/math/Vector.h"

namespace game {

// Input queries shared by the on-screen controls and the vehicle input.
class InputHelper {
public:
    static bool EscapeWasPresed();
    // The device's acceleration in g; zero without an accelerometer.
    static engine::Vector3 GetAccelerometerData();
    // The touch closest to pos on a phone (the first of equally close ones;
    // zero without touches), the mouse position elsewhere.
    static engine::Vector2 GetNearestTouchPosition(engine::Vector2 pos);
};

}  // namespace game
