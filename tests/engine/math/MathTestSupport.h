/*
 * Teaches GoogleTest to print and compare the vectors and quaternions used by the math tests. The
 * PrintTo overloads sit in the glm namespace because GoogleTest finds them by argument-dependent
 * lookup on the value's type. The two macros at the end hand their arguments to the comparison
 * functions, which return a result that carries its own failure text, while the angle helper
 * returns a plain number for a test to judge.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace glm {

// Lets GoogleTest print vectors and quaternions in failure messages.
inline void PrintTo(const vec3& v, std::ostream* out) {
    *out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}

inline void PrintTo(const vec2& v, std::ostream* out) {
    *out << "(" << v.x << ", " << v.y << ")";
}

inline void PrintTo(const quat& q, std::ostream* out) {
    *out << "quat(w=" << q.w << ", " << q.x << ", " << q.y << ", " << q.z << ")";
}

}  // namespace glm

namespace engine::testing {

// The tolerance bounds the length of the difference vector, not each component, and it is
// inclusive, so 0 demands an exact match. A NaN component makes the comparison false and therefore
// fails. The unnamed parameter is the source text of the tolerance, which EXPECT_PRED_FORMAT3
// passes along.
inline ::testing::AssertionResult VectorsNear(const char* actualText, const char* expectedText,
                                              const char*, Vector3 actual, Vector3 expected,
                                              float tolerance) {
    if (glm::length(actual - expected) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << actualText << " is " << ::testing::PrintToString(actual) << ", expected "
           << expectedText << " = " << ::testing::PrintToString(expected);
}

// Compares rotations, not quaternions: q and -q are the same rotation.
inline ::testing::AssertionResult SameRotation(const char* actualText, const char* expectedText,
                                               const char*, Quaternion actual, Quaternion expected,
                                               float toleranceDegrees) {
    const float degrees = Angle(actual, expected);
    if (degrees <= toleranceDegrees) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << actualText << " is " << ::testing::PrintToString(actual) << ", " << degrees
           << " degrees away from " << expectedText << " = " << ::testing::PrintToString(expected);
}

// Angles compared on the circle, so 359.9999 and 0 are neighbours.
inline float CircularDifference(float a, float b) {
    // The remainder drops whole turns, and the smaller of the two arcs is the answer: 350 and 10
    // differ by 340 one way and by 20 the other, giving 20.
    const float difference = std::fmod(std::abs(a - b), 360.0f);
    return std::min(difference, 360.0f - difference);
}

}  // namespace engine::testing

// The names are qualified from the global namespace because inside engine a plain testing would
// find engine::testing before GoogleTest's own namespace.
#define EXPECT_VEC3_NEAR(actual, expected, tolerance) \
    EXPECT_PRED_FORMAT3(::engine::testing::VectorsNear, actual, expected, tolerance)

// The tolerance is in degrees of rotation between the two, not a difference of quaternion
// components.
#define EXPECT_SAME_ROTATION(actual, expected, toleranceDegrees) \
    EXPECT_PRED_FORMAT3(::engine::testing::SameRotation, actual, expected, toleranceDegrees)
