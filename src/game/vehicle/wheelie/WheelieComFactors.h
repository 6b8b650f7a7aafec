#pragma once

#include "engine/math/Vector.h"

namespace game {

// Where the centre of mass sits between the front and rear markers: higher and
// further back makes the front lighter, so the lift is stronger and the limit higher.
struct WheelieComFactors {
    // 0 at the lower marker's height, 1 at the higher one.
    float hC = 0.0f;
    // 0 at the front marker, 1 at the rear one (along z).
    float lC = 0.0f;

    // All positions in the motorcycle's local space.
    static WheelieComFactors Measure(engine::Vector3 front, engine::Vector3 rear,
                                     engine::Vector3 com);

    float HeightForce() const { return 0.9f + 0.3f * hC; }
    float LengthForce() const { return 0.8f + 0.45f * lC; }
};

}  // namespace game
