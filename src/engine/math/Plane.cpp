/*
 * Builds planes with a normalised normal and answers distance, side, projection and ray queries,
 * all resting on the signed distance from GetDistanceToPoint.
 */
#include "engine/math/Plane.h"

#include <cmath>

namespace engine {

namespace {

// Below this |cos| between ray and plane normal the ray counts as parallel to the plane.
constexpr float kParallelThreshold = 1e-6f;

}  // namespace

Plane::Plane(Vector3 planeNormal, float planeDistance)
    : normal(Normalized(planeNormal)), distance(planeDistance) {}

// Relies on normal being declared before distance, so the dot product uses the normalised vector.
Plane::Plane(Vector3 planeNormal, Vector3 pointOnPlane)
    : normal(Normalized(planeNormal)), distance(-Dot(normal, pointOnPlane)) {}

Plane::Plane(Vector3 a, Vector3 b, Vector3 c) : Plane(Cross(b - a, c - a), a) {}

float Plane::GetDistanceToPoint(Vector3 point) const {
    return Dot(normal, point) + distance;
}

bool Plane::GetSide(Vector3 point) const {
    return GetDistanceToPoint(point) > 0.0f;
}

Vector3 Plane::ClosestPointOnPlane(Vector3 point) const {
    return point - normal * GetDistanceToPoint(point);
}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    const float approach = Dot(ray.direction, normal);
    if (std::abs(approach) < kParallelThreshold) {
        enter = 0.0f;
        return false;
    }
    // From height 5 straight down onto a ground plane, -5 / -1 gives 5. An origin on the plane
    // gives 0, which counts as no hit.
    enter = -GetDistanceToPoint(ray.origin) / approach;
    return enter > 0.0f;
}

}  // namespace engine
