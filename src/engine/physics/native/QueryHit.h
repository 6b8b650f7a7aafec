#pragma once

#include "engine/math/Vector.h"

namespace engine {

class Collider;

// Where a ray or sweep met a collider: the point and the surface's normal in
// world space, and the distance travelled along the query (m).
struct QueryHit {
    Collider* collider = nullptr;
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
    float distance = 0.0f;
};

}  // namespace engine
