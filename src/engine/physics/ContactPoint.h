#pragma once

#include "engine/math/Vector.h"

namespace engine {

class Collider;

// One point of a contact, as seen from the side receiving the hook: the
// normal points from the other collider towards this one.
class ContactPoint {
public:
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
    // Negative while the shapes overlap.
    float separation = 0.0f;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

}  // namespace engine
