/*
 * Implements an axis-aligned box stored as a center and half its size. Encapsulate works on
 * corners and hands them to SetMinMax, which rebuilds both fields. The queries compare corners
 * with inclusive limits, so a point on a face is contained and boxes that merely touch intersect.
 */
#include "engine/math/Bounds.h"

#include <algorithm>
#include <limits>

namespace engine {

Bounds::Bounds(Vector3 boxCenter, Vector3 boxSize) : center(boxCenter), extents(boxSize * 0.5f) {}

void Bounds::SetMinMax(Vector3 minCorner, Vector3 maxCorner) {
    extents = (maxCorner - minCorner) * 0.5f;
    // Needs the extents computed just above: corners at 2 and 6 give extents 2 and center 4.
    center = minCorner + extents;
}

void Bounds::Encapsulate(Vector3 point) {
    SetMinMax(glm::min(min(), point), glm::max(max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    SetMinMax(glm::min(min(), other.min()), glm::max(max(), other.max()));
}

void Bounds::Expand(float amount) {
    // Half goes to each side, so Expand(2) turns a size of 4 into 6.
    extents += Vector3(amount * 0.5f);
}

bool Bounds::Contains(Vector3 point) const {
    return glm::all(glm::greaterThanEqual(point, min())) &&
           glm::all(glm::lessThanEqual(point, max()));
}

bool Bounds::Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(min(), other.max())) &&
           glm::all(glm::greaterThanEqual(max(), other.min()));
}

Vector3 Bounds::ClosestPoint(Vector3 point) const {
    return glm::clamp(point, min(), max());
}

// Zero for a point inside, because clamping leaves it where it is.
float Bounds::SqrDistance(Vector3 point) const {
    return SqrMagnitude(ClosestPoint(point) - point);
}

// Slab test: the ray is inside the box while it is between the two faces of every axis.
bool Bounds::IntersectRay(const Ray& ray, float* distance) const {
    const Vector3 low = min();
    const Vector3 high = max();
    // Starting at 0 cuts off everything behind the origin: a ray that starts inside reports 0, and
    // a box wholly behind gives a negative exit and misses.
    float enter = 0.0f;
    float exit = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float origin = ray.origin[axis];
        const float direction = ray.direction[axis];
        if (direction == 0.0f) {
            // Parallel to this pair of faces: it is between them for ever or never.
            if (origin < low[axis] || origin > high[axis]) {
                return false;
            }
            continue;
        }
        float near = (low[axis] - origin) / direction;
        float far = (high[axis] - origin) / direction;
        // A negative direction meets the high face first. With faces at 1 and 3, origin 5 and
        // direction -1, the values 4 and 2 are swapped.
        if (near > far) {
            std::swap(near, far);
        }
        enter = std::max(enter, near);
        exit = std::min(exit, far);
        if (enter > exit) {
            return false;
        }
    }
    // The result counts multiples of ray.direction, so it is a length only for a unit direction. A
    // miss leaves it unwritten.
    if (distance != nullptr) {
        *distance = enter;
    }
    return true;
}

}  // namespace engine
