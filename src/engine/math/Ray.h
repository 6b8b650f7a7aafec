#pragma once

#include "engine/math/Vector.h"

namespace engine {

// A half-line; the direction is normalised on construction (a zero direction stays zero).
struct Ray {
    Vector3 origin = Vectors::zero;
    Vector3 direction = Vectors::forward;

    Ray() = default;
    Ray(Vector3 rayOrigin, Vector3 rayDirection);

    Vector3 GetPoint(float distance) const;
};

}  // namespace engine
