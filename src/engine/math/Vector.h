#pragma once

#include <glm/glm.hpp>

namespace engine {

// Left-handed, y up: +x right, +y up, +z forward. Angles are in degrees.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Matrix4x4 = glm::mat4;

namespace Vectors {
inline const Vector3 zero{0.0f, 0.0f, 0.0f};
inline const Vector3 one{1.0f, 1.0f, 1.0f};
inline const Vector3 up{0.0f, 1.0f, 0.0f};
inline const Vector3 down{0.0f, -1.0f, 0.0f};
inline const Vector3 left{-1.0f, 0.0f, 0.0f};
inline const Vector3 right{1.0f, 0.0f, 0.0f};
inline const Vector3 forward{0.0f, 0.0f, 1.0f};
inline const Vector3 back{0.0f, 0.0f, -1.0f};
}  // namespace Vectors

namespace Vectors2 {
inline const Vector2 zero{0.0f, 0.0f};
inline const Vector2 one{1.0f, 1.0f};
inline const Vector2 up{0.0f, 1.0f};
inline const Vector2 right{1.0f, 0.0f};
}  // namespace Vectors2

// Below this length a vector has no usable direction.
inline constexpr float kNormalizeThreshold = 1e-5f;

float Dot(Vector3 a, Vector3 b);
Vector3 Cross(Vector3 a, Vector3 b);
float Magnitude(Vector3 v);
float SqrMagnitude(Vector3 v);
float Distance(Vector3 a, Vector3 b);
// Unit vector along v, or zero when v is too short to have a direction.
Vector3 Normalized(Vector3 v);
Vector3 ClampMagnitude(Vector3 v, float maxLength);
// Component-wise product.
Vector3 Scale(Vector3 a, Vector3 b);
// Zero when onNormal has no length.
Vector3 Project(Vector3 v, Vector3 onNormal);
Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal);
// Mirrors v about the plane of a unit normal.
Vector3 Reflect(Vector3 v, Vector3 normal);
// Unsigned angle in [0, 180] degrees; 0 when either vector is zero.
float Angle(Vector3 from, Vector3 to);
// Positive when turning from `from` to `to` is clockwise seen from the tip of axis,
// so a target on the right of forward, axis up, gives a positive angle.
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
// Moves at most maxDistanceDelta towards target without passing it.
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
// t is clamped to [0, 1].
Vector3 Lerp(Vector3 a, Vector3 b, float t);
Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t);
// Critically damped spring towards target that never overshoots it; velocity is carried
// between calls by the caller.
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                   float maxSpeed, float deltaTime);

float Dot(Vector2 a, Vector2 b);
float Magnitude(Vector2 v);
float SqrMagnitude(Vector2 v);
float Distance(Vector2 a, Vector2 b);
Vector2 Normalized(Vector2 v);
Vector2 Lerp(Vector2 a, Vector2 b, float t);
Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t);
Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
float Angle(Vector2 from, Vector2 to);
// Counter-clockwise positive, the usual 2D convention.
float SignedAngle(Vector2 from, Vector2 to);

}  // namespace engine
