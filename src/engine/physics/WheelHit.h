#pragma once

#include "engine/math/Vector.h"

namespace engine {

class Collider;

// A wheel's ground contact in the last step. The collider pointer is valid
// within the calling function only.
struct WheelHit {
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
    // The tyre's rolling direction and its right, both in the ground plane.
    Vector3 forwardDir{0.0f};
    Vector3 sidewaysDir{0.0f};
    // Suspension force (N) pushing the body up at this wheel.
    float force = 0.0f;
    float forwardSlip = 0.0f;
    float sidewaysSlip = 0.0f;
    Collider* collider = nullptr;
};

}  // namespace engine
