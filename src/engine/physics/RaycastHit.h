#pragma once

#include "engine/math/Vector.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// What a ray or sweep hit. The collider pointer is valid within the calling
// function only; keep a Ref for longer.
class RaycastHit {
public:
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
    float distance = 0.0f;
    Collider* collider = nullptr;

    // The body the collider moves with, or null for a static collider.
    Rigidbody* rigidbody() const;
    Transform* transform() const;
};

}  // namespace engine
