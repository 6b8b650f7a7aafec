#pragma once

#include "engine/math/Ray.h"
#include "engine/math/Vector.h"

namespace engine {

// An axis-aligned box as centre and half-size. Faces count as inside.
struct Bounds {
    Vector3 center = Vectors::zero;
    Vector3 extents = Vectors::zero;

    Bounds() = default;
    Bounds(Vector3 boxCenter, Vector3 boxSize);

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }

    void SetMinMax(Vector3 minCorner, Vector3 maxCorner);
    // Grows the box just enough to hold the point or box.
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    // Grows the size by amount on every axis (half of it on each side).
    void Expand(float amount);

    bool Contains(Vector3 point) const;
    bool Intersects(const Bounds& other) const;
    // The point itself when inside, otherwise the nearest point of the box.
    Vector3 ClosestPoint(Vector3 point) const;
    float SqrDistance(Vector3 point) const;
    // True when the ray meets the box; distance is where it enters (0 from inside).
    bool IntersectRay(const Ray& ray, float* distance = nullptr) const;
};

}  // namespace engine
