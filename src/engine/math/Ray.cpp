/*
 * Normalises the direction at construction, so GetPoint can take its argument as a length.
 */
#include "engine/math/Ray.h"

namespace engine {

Ray::Ray(Vector3 rayOrigin, Vector3 rayDirection)
    : origin(rayOrigin), direction(Normalized(rayDirection)) {}

Vector3 Ray::GetPoint(float distance) const {
    return origin + direction * distance;
}

}  // namespace engine
