#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/math/Vector.h"

namespace engine {

// Rotations; quaternion * vector rotates the vector (GLM's operator*).
using Quaternion = glm::quat;

namespace Quaternions {
inline const Quaternion identity{1.0f, 0.0f, 0.0f, 0.0f};
}  // namespace Quaternions

// Rotation about an axis by degrees; a positive angle about up turns forward towards right.
// A zero axis gives identity.
Quaternion AngleAxis(float degrees, Vector3 axis);
// Degrees in [0, 180] and a unit axis; identity gives 0 about right.
void ToAngleAxis(Quaternion rotation, float& degrees, Vector3& axis);

// Roll z first, then pitch x, then yaw y, all in degrees:
// AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward).
// Positive pitch tips the nose down, positive yaw turns right.
Quaternion Euler(float x, float y, float z);
Quaternion Euler(Vector3 degrees);
// The inverse of Euler, each angle in [0, 360). Pitch comes back within 90 degrees of level;
// looking straight up or down, the roll folds into the yaw.
Vector3 EulerAngles(Quaternion rotation);

// Rotation whose forward points along `forward` and whose up leans towards `up`.
// A zero forward gives identity; a forward parallel to up turns the shortest way from forward.
Quaternion LookRotation(Vector3 forward, Vector3 up = Vectors::up);
// Shortest rotation taking the direction of `from` onto that of `to`; opposite directions turn
// half a circle about an axis perpendicular to them. Zero vectors give identity.
Quaternion FromToRotation(Vector3 from, Vector3 to);

// Component-wise blend along the shorter way round, normalised; t clamped to [0, 1].
Quaternion Lerp(Quaternion a, Quaternion b, float t);
Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
// Constant-speed blend along the shorter way round; t clamped to [0, 1].
Quaternion Slerp(Quaternion a, Quaternion b, float t);
Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
// Turns from towards to by at most maxDegreesDelta without passing it.
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);

Quaternion Inverse(Quaternion rotation);
// Angle in degrees, [0, 180], of the rotation taking a onto b.
float Angle(Quaternion a, Quaternion b);
float Dot(Quaternion a, Quaternion b);
// Unit quaternion; a zero quaternion gives identity.
Quaternion Normalize(Quaternion rotation);

}  // namespace engine
