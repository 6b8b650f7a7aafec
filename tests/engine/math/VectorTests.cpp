/*
 * Checks the vector functions in 3D, with a few 2D counterparts. A table covers those that return
 * a vector, direct checks cover lengths and angles, and a frame-by-frame simulation covers
 * damping, where position and velocity feed into the next call. Several cases fix what happens
 * when a direction or an axis has no usable length.
 */
#include "engine/math/Vector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MathTestSupport.h"

namespace engine {
namespace {

struct VectorCase {
    std::string name;
    Vector3 actual;
    Vector3 expected;
};

// The two small vectors bracket the length below which a vector has no direction: about 5.1e-6
// gives zero and 2e-5 gives a unit vector. Projection divides by the squared length of the axis,
// so (3,4,5) onto (0,2,0) is 8 / 4 * (0,2,0) = (0,4,0), and a zero axis gives zero instead of a
// division by zero.
TEST(VectorFunctions, TableOfResults) {
    const std::vector<VectorCase> cases = {
        {"normalized keeps direction", Normalized({3, 0, 4}), {0.6f, 0, 0.8f}},
        {"normalized of a tiny vector is zero", Normalized({1e-6f, 0, 5e-6f}), Vectors::zero},
        {"normalized just above the threshold", Normalized({2e-5f, 0, 0}), Vectors::right},
        {"clamp shortens a long vector", ClampMagnitude({0, 10, 0}, 2), {0, 2, 0}},
        {"clamp keeps a short vector", ClampMagnitude({1, 1, 0}, 2), {1, 1, 0}},
        {"scale is component-wise", Scale({1, 2, 3}, {4, 5, 6}), {4, 10, 18}},
        {"project onto an unnormalised axis", Project({3, 4, 5}, {0, 2, 0}), {0, 4, 0}},
        {"project onto nothing is zero", Project({3, 4, 5}, Vectors::zero), Vectors::zero},
        {"project on plane removes the normal part",
         ProjectOnPlane({3, 4, 5}, {0, 3, 0}),
         {3, 0, 5}},
        {"reflect bounces off the ground", Reflect({1, -1, 0}, Vectors::up), {1, 1, 0}},
        {"move towards steps by the limit", MoveTowards(Vectors::zero, {10, 0, 0}, 3), {3, 0, 0}},
        {"move towards stops at the target", MoveTowards({9, 0, 0}, {10, 0, 0}, 3), {10, 0, 0}},
        {"lerp clamps t", Lerp({0, 0, 0}, {2, 4, 6}, 1.5f), {2, 4, 6}},
        {"lerp at a quarter", Lerp({0, 0, 0}, {2, 4, 6}, 0.25f), {0.5f, 1, 1.5f}},
        {"lerp unclamped extrapolates", LerpUnclamped({0, 0, 0}, {2, 4, 6}, -1), {-2, -4, -6}},
    };
    for (const VectorCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_VEC3_NEAR(c.actual, c.expected, 1e-5f);
    }
}

TEST(VectorFunctions, LengthsAndAngles) {
    EXPECT_FLOAT_EQ(Magnitude({3, 4, 12}), 13);
    EXPECT_FLOAT_EQ(SqrMagnitude({3, 4, 12}), 169);
    EXPECT_FLOAT_EQ(Distance({1, 1, 1}, {4, 5, 1}), 5);
    EXPECT_FLOAT_EQ(Dot({1, 2, 3}, {4, -5, 6}), 12);
    EXPECT_NEAR(Angle(Vectors::forward, {1, 0, 1}), 45, 1e-4f);
    EXPECT_NEAR(Angle(Vectors::forward, Vectors::back), 180, 1e-4f);
    // A zero vector has no direction, so the angle to it is defined as exactly 0, not NaN.
    EXPECT_EQ(Angle(Vectors::zero, Vectors::up), 0.0f);
    // Tiny angles keep their precision.
    EXPECT_NEAR(Angle(Vectors::forward, {0.001f, 0, 1}), 0.0572958f, 1e-5f);
    EXPECT_FLOAT_EQ(Distance(Vector2(0, 0), Vector2(3, 4)), 5);
    EXPECT_EQ(Normalized(Vector2(1e-6f, 0)), Vectors2::zero);
    EXPECT_EQ(MoveTowards(Vector2(0, 0), Vector2(0, 10), 4), Vector2(0, 4));
    EXPECT_EQ(Lerp(Vector2(0, 0), Vector2(2, 2), -3), Vector2(0, 0));
    // The comparison is exact on purpose: start + (end - start) * 1 can round to a neighbour of
    // the end value, and a finished blend has to equal its target.
    EXPECT_EQ(Lerp(Vector3(0.2f, 0.1f, 0.3f), Vector3(0.6f, 0.7f, 0.9f), 1.0f),
              Vector3(0.6f, 0.7f, 0.9f));
}

// The start is the origin, so the unit vector to the target is the line of travel. The offset from
// the target projected on that line is negative on the way and would turn positive past the
// target.
TEST(VectorSmoothDamp, ConvergesWithoutOvershootAndRespectsMaxSpeed) {
    const Vector3 target{10, 0, -5};
    Vector3 position = Vectors::zero;
    Vector3 velocity = Vectors::zero;
    const Vector3 towardsTarget = Normalized(target);
    for (int frame = 0; frame < 300; ++frame) {
        const Vector3 previous = position;
        position = SmoothDamp(position, target, velocity, 0.3f, 20.0f, 1.0f / 60.0f);
        EXPECT_LE(Dot(position - target, towardsTarget), 1e-5f) << "overshot on frame " << frame;
        // At speed 20 a frame covers at most 20/60, about 0.333, measured along the whole vector
        // and not per component.
        EXPECT_LE(Distance(previous, position), 20.0f / 60.0f + 1e-4f) << "frame " << frame;
    }
    EXPECT_VEC3_NEAR(position, target, 1e-3f);
    // No time passing leaves everything as it was.
    velocity = {1, 2, 3};
    // The returned position and the velocity passed by reference are both compared exactly, since
    // a step of zero time must not even introduce rounding.
    EXPECT_EQ(SmoothDamp({1, 1, 1}, target, velocity, 0.3f, 20, 0), Vector3(1, 1, 1));
    EXPECT_EQ(velocity, Vector3(1, 2, 3));
}

}  // namespace
}  // namespace engine
