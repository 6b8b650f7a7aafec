#pragma once

#include "engine/math/Ray.h"
#include "engine/math/Vector.h"

namespace engine {

// The points p with Dot(normal, p) + distance == 0; normal is a unit vector and the side it
// points to is the positive side.
struct Plane {
    Vector3 normal = Vectors::up;
    float distance = 0.0f;

    Plane() = default;
    Plane(Vector3 planeNormal, float planeDistance);
    Plane(Vector3 planeNormal, Vector3 pointOnPlane);
    // The normal follows Cross(b - a, c - a): seen from its tip, a, b, c run clockwise.
    Plane(Vector3 a, Vector3 b, Vector3 c);

    // Signed: positive on the side the normal points to.
    float GetDistanceToPoint(Vector3 point) const;
    bool GetSide(Vector3 point) const;
    Vector3 ClosestPointOnPlane(Vector3 point) const;
    // True when the ray hits the plane ahead of its origin, with enter the distance along it.
    // A ray parallel to the plane gives false and enter 0; a plane behind the ray gives false
    // and a negative enter.
    bool Raycast(const Ray& ray, float& enter) const;
};

}  // namespace engine
