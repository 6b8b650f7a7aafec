#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

// Below this, two unit quaternions are treated as the same rotation for Slerp, which then
// blends linearly instead of dividing by a vanishing sine.
constexpr float kSlerpLinearThreshold = 1e-6f;
// Below this, two unit vectors are treated as opposite for FromToRotation.
constexpr float kOppositeThreshold = 1e-6f;
// Horizontal length of the forward axis below which the pitch is taken as straight up or down
// and the yaw is read from the right axis, folding the roll into it. Kept tiny: the roll is
// rebuilt from what yaw and pitch leave, which is exact for any yaw at the true vertical but
// drifts by this length times the folded roll just off it.
constexpr double kGimbalThreshold = 1e-6;

Quaternion FromVectorPart(float w, Vector3 v) {
    return Quaternion(w, v.x, v.y, v.z);
}

Vector3 VectorPart(Quaternion q) {
    return Vector3(q.x, q.y, q.z);
}

// Rotation angle in degrees of a unit quaternion, [0, 180]. atan2 keeps small angles precise.
float RotationDegrees(Quaternion q) {
    return 2.0f * std::atan2(Magnitude(VectorPart(q)), std::abs(q.w)) * Mathf::Rad2Deg;
}

float WrapDegrees360(double degrees) {
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0.0) {
        wrapped += 360.0;
    }
    const float result = static_cast<float>(wrapped);
    // A value just below 0 wraps to a value that rounds to 360 in float.
    return result >= 360.0f ? 0.0f : result;
}

// An axis perpendicular to the unit vector `direction`, as close to up as possible, so that
// turning a horizontal direction around is a yaw.
Vector3 PerpendicularAxis(Vector3 direction) {
    const Vector3 axis = Normalized(ProjectOnPlane(Vectors::up, direction));
    if (axis != Vectors::zero) {
        return axis;
    }
    return Normalized(ProjectOnPlane(Vectors::forward, direction));
}

}  // namespace

Quaternion AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unitAxis = Normalized(axis);
    if (unitAxis == Vectors::zero) {
        return Quaternions::identity;
    }
    return glm::angleAxis(degrees * Mathf::Deg2Rad, unitAxis);
}

void ToAngleAxis(Quaternion rotation, float& degrees, Vector3& axis) {
    Quaternion q = Normalize(rotation);
    if (q.w < 0.0f) {
        q = -q;
    }
    degrees = RotationDegrees(q);
    axis = Normalized(VectorPart(q));
    if (axis == Vectors::zero) {
        axis = Vectors::right;
    }
}

Quaternion Euler(float x, float y, float z) {
    return AngleAxis(y, Vectors::up) * AngleAxis(x, Vectors::right) *
           AngleAxis(z, Vectors::forward);
}

Quaternion Euler(Vector3 degrees) {
    return Euler(degrees.x, degrees.y, degrees.z);
}

// Works in double so that the gimbal test and the atan2 calls see the quaternion's own
// precision. Pitch and yaw come from the rotated axes; the roll is whatever remains once they
// are undone, so the three angles always rebuild the rotation even when the yaw is ill-defined.
Vector3 EulerAngles(Quaternion rotation) {
    const glm::dquat q = glm::normalize(glm::dquat(Normalize(rotation)));
    const glm::dmat3 basis = glm::mat3_cast(q);
    const glm::dvec3 rotatedRight = basis[0];
    const glm::dvec3 rotatedForward = basis[2];

    const double horizontal = std::hypot(rotatedForward.x, rotatedForward.z);
    const double pitch = std::atan2(-rotatedForward.y, horizontal);
    const double yaw = horizontal > kGimbalThreshold
                           ? std::atan2(rotatedForward.x, rotatedForward.z)
                           : std::atan2(-rotatedRight.z, rotatedRight.x);

    const glm::dquat yawPitch = glm::angleAxis(yaw, glm::dvec3(0.0, 1.0, 0.0)) *
                                glm::angleAxis(pitch, glm::dvec3(1.0, 0.0, 0.0));
    const glm::dquat rollOnly = glm::inverse(yawPitch) * q;
    const double roll = 2.0 * std::atan2(rollOnly.z, rollOnly.w);

    constexpr double kDegrees = 180.0 / 3.14159265358979323846;
    return Vector3(WrapDegrees360(pitch * kDegrees), WrapDegrees360(yaw * kDegrees),
                   WrapDegrees360(roll * kDegrees));
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 unitForward = Normalized(forward);
    if (unitForward == Vectors::zero) {
        return Quaternions::identity;
    }
    const Vector3 right = Normalized(Cross(up, unitForward));
    if (right == Vectors::zero) {
        return FromToRotation(Vectors::forward, unitForward);
    }
    const Vector3 trueUp = Cross(unitForward, right);
    return Normalize(glm::quat_cast(glm::mat3(right, trueUp, unitForward)));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = Normalized(from);
    const Vector3 b = Normalized(to);
    if (a == Vectors::zero || b == Vectors::zero) {
        return Quaternions::identity;
    }
    const float cosine = Dot(a, b);
    if (cosine < -1.0f + kOppositeThreshold) {
        return FromVectorPart(0.0f, PerpendicularAxis(a));
    }
    // The half-way quaternion: (1 + cos, sin * axis) normalised has half the angle.
    return Normalize(FromVectorPart(1.0f + cosine, Cross(a, b)));
}

Quaternion Lerp(Quaternion a, Quaternion b, float t) {
    return LerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}

Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t) {
    if (Dot(a, b) < 0.0f) {
        b = -b;
    }
    return Normalize(a * (1.0f - t) + b * t);
}

Quaternion Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}

Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    a = Normalize(a);
    b = Normalize(b);
    float cosine = Dot(a, b);
    if (cosine < 0.0f) {
        b = -b;
        cosine = -cosine;
    }
    if (cosine > 1.0f - kSlerpLinearThreshold) {
        return LerpUnclamped(a, b, t);
    }
    const float halfAngle = std::acos(cosine);
    const float sine = std::sin(halfAngle);
    return Normalize(a * (std::sin((1.0f - t) * halfAngle) / sine) +
                     b * (std::sin(t * halfAngle) / sine));
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) {
        return Normalize(to);
    }
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

Quaternion Inverse(Quaternion rotation) {
    return glm::inverse(rotation);
}

float Angle(Quaternion a, Quaternion b) {
    return RotationDegrees(Inverse(Normalize(a)) * Normalize(b));
}

float Dot(Quaternion a, Quaternion b) {
    return glm::dot(a, b);
}

Quaternion Normalize(Quaternion rotation) {
    const float length = glm::length(rotation);
    if (!(length > 0.0f) || !std::isfinite(length)) {
        return Quaternions::identity;
    }
    return rotation / length;
}

}  // namespace engine
