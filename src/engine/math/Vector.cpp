/*
 * Implements the vector helpers on top of glm, with angles in degrees and defined results where a
 * plain division would fail. The 3D and 2D overloads share the templates and the angle helper in
 * the unnamed namespace, so their edge cases agree. No state is kept here; even the spring
 * velocity of SmoothDamp belongs to the caller.
 */
#include "engine/math/Vector.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/SmoothDampStep.h"

namespace engine {

namespace {

template <typename V>
V NormalizedOrZero(V v) {
    const float length = glm::length(v);
    // Testing before the division makes a zero vector come back as zero instead of NaN.
    if (length < kNormalizeThreshold) {
        return V(0.0f);
    }
    return v / length;
}

template <typename V>
V MoveTowardsPoint(V current, V target, float maxDistanceDelta) {
    const V toTarget = target - current;
    const float distance = glm::length(toTarget);
    // With a delta of 3, going from 0 to 10 gives 3, while from 8 the remaining 2 fits and the
    // target is returned exactly. The zero test matters for a negative delta, which would
    // otherwise reach the division with no distance.
    if (distance <= maxDistanceDelta || distance == 0.0f) {
        return target;
    }
    return current + toTarget / distance * maxDistanceDelta;
}

// atan2 of the sine and cosine keeps small and near-180 angles precise, where acos loses them.
float UnsignedAngleDegrees(float sine, float cosine) {
    return std::atan2(std::abs(sine), cosine) * Mathf::Rad2Deg;
}

}  // namespace

float Dot(Vector3 a, Vector3 b) {
    return glm::dot(a, b);
}
Vector3 Cross(Vector3 a, Vector3 b) {
    return glm::cross(a, b);
}
float Magnitude(Vector3 v) {
    return glm::length(v);
}
float SqrMagnitude(Vector3 v) {
    return glm::dot(v, v);
}
float Distance(Vector3 a, Vector3 b) {
    return glm::length(b - a);
}
Vector3 Normalized(Vector3 v) {
    return NormalizedOrZero(v);
}

Vector3 ClampMagnitude(Vector3 v, float maxLength) {
    // A negative limit counts as zero. Comparing squares below avoids a square root for vectors
    // already short enough: (3, 4, 0) with limit 2 has 25 > 4 and becomes (1.2, 1.6, 0).
    maxLength = std::max(0.0f, maxLength);
    if (SqrMagnitude(v) <= maxLength * maxLength) {
        return v;
    }
    return Normalized(v) * maxLength;
}

Vector3 Scale(Vector3 a, Vector3 b) {
    return a * b;
}

Vector3 Project(Vector3 v, Vector3 onNormal) {
    const float normalSqr = SqrMagnitude(onNormal);
    if (normalSqr < kNormalizeThreshold * kNormalizeThreshold) {
        return Vectors::zero;
    }
    // Dividing by the squared length lets onNormal have any usable length: (3, 4, 0) onto (2, 0,
    // 0) gives 6 / 4 = 1.5, hence (3, 0, 0).
    return onNormal * (Dot(v, onNormal) / normalSqr);
}

// A normal too short to project on leaves v unchanged, because Project then returns zero.
Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
    return v - Project(v, planeNormal);
}

Vector3 Reflect(Vector3 v, Vector3 normal) {
    return v - 2.0f * Dot(v, normal) * normal;
}

float Angle(Vector3 from, Vector3 to) {
    // Sine and cosine both carry the product of the two lengths, which cancels in atan2, so
    // neither vector needs normalizing.
    return UnsignedAngleDegrees(Magnitude(Cross(from, to)), Dot(from, to));
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    const float angle = Angle(from, to);
    // Only the sign of the dot product is used, so axis need not be unit. Parallel and opposite
    // vectors have no turning side and keep the positive angle.
    return Dot(axis, Cross(from, to)) < 0.0f ? -angle : angle;
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    return MoveTowardsPoint(current, target, maxDistanceDelta);
}

Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return LerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}
// glm::mix weighs both ends, so t = 1 lands on b exactly.
Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
    return glm::mix(a, b, t);
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                   float maxSpeed, float deltaTime) {
    // The lambdas pick the Vector3 overloads, since an overloaded name cannot be deduced as a
    // template argument.
    return detail::SmoothDampStep(
        current, target, velocity, smoothTime, maxSpeed, deltaTime,
        [](Vector3 v, float maxLength) { return ClampMagnitude(v, maxLength); },
        [](Vector3 a, Vector3 b) { return Dot(a, b); });
}

float Dot(Vector2 a, Vector2 b) {
    return glm::dot(a, b);
}
float Magnitude(Vector2 v) {
    return glm::length(v);
}
float SqrMagnitude(Vector2 v) {
    return glm::dot(v, v);
}
float Distance(Vector2 a, Vector2 b) {
    return glm::length(b - a);
}
Vector2 Normalized(Vector2 v) {
    return NormalizedOrZero(v);
}
Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    return LerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}
Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
    return glm::mix(a, b, t);
}

Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    return MoveTowardsPoint(current, target, maxDistanceDelta);
}

float Angle(Vector2 from, Vector2 to) {
    return std::abs(SignedAngle(from, to));
}

float SignedAngle(Vector2 from, Vector2 to) {
    const float cross = from.x * to.y - from.y * to.x;
    const float angle = UnsignedAngleDegrees(cross, Dot(from, to));
    return cross < 0.0f ? -angle : angle;
}

}  // namespace engine
