// The handedness and rotation order every other module relies on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MathTestSupport.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {
namespace {

// Both vectors are computed while the table is being built, before the loop runs, so the name is
// what ties a failure back to the expression behind it.
struct DirectionCase {
    std::string name;
    Vector3 actual;
    Vector3 expected;
};

// Each row reduces a convention to one direction that would come out mirrored or unturned under
// another choice. With up (0,1,0) and forward (0,0,1), for example, the cross product is (1*1 -
// 0*0, 0, 0) = (1,0,0), which is right. The look rows also fix the degenerate inputs: a forward
// parallel to up must still be faced, and a zero forward must leave forward where it was.
TEST(Conventions, DirectionsFollowLeftHandedYUp) {
    const std::vector<DirectionCase> cases = {
        {"cross of up and forward is right", Cross(Vectors::up, Vectors::forward), Vectors::right},
        {"yaw +90 turns forward to the right", Euler(0, 90, 0) * Vectors::forward, Vectors::right},
        {"pitch +90 tips the nose down", Euler(90, 0, 0) * Vectors::forward, Vectors::down},
        {"roll +90 leans up to the left", Euler(0, 0, 90) * Vectors::up, Vectors::left},
        {"angle-axis about up turns forward right", AngleAxis(90, Vectors::up) * Vectors::forward,
         Vectors::right},
        {"look right faces right", LookRotation(Vectors::right) * Vectors::forward, Vectors::right},
        {"look right keeps up", LookRotation(Vectors::right) * Vectors::up, Vectors::up},
        {"look forward with up right rolls up to right",
         LookRotation(Vectors::forward, Vectors::right) * Vectors::up, Vectors::right},
        {"look along a diagonal", LookRotation({1, 1, 0}) * Vectors::forward,
         Normalized({1, 1, 0})},
        {"look straight up still faces up", LookRotation(Vectors::up) * Vectors::forward,
         Vectors::up},
        {"look with a zero forward is identity", LookRotation(Vectors::zero) * Vectors::forward,
         Vectors::forward},
    };
    for (const DirectionCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_VEC3_NEAR(c.actual, c.expected, 1e-5f);
    }
}

// In a quaternion product the rightmost factor acts on a vector first, so the expected value rolls
// by 10, then pitches by 20, then yaws by 30. Euler takes its arguments in a different order from
// the one it applies them in: pitch, yaw, roll.
TEST(Conventions, EulerAppliesRollThenPitchThenYaw) {
    const Quaternion expected = AngleAxis(30, Vectors::up) * AngleAxis(20, Vectors::right) *
                                AngleAxis(10, Vectors::forward);
    EXPECT_SAME_ROTATION(Euler(20, 30, 10), expected, 1e-4f);
    EXPECT_SAME_ROTATION(Euler(Vector3(20, 30, 10)), expected, 1e-4f);
    // Orders that differ only in which turn comes first: pitch before yaw sends forward down
    // (yaw first would leave it right); roll before yaw sends up to forward (yaw first would
    // leave it left).
    EXPECT_VEC3_NEAR(Euler(90, 90, 0) * Vectors::forward, Vectors::down, 1e-5f);
    EXPECT_VEC3_NEAR(Euler(0, 90, 90) * Vectors::up, Vectors::forward, 1e-5f);
}

// The axis decides only the sign here: forward to right is 90 about up and -90 about down.
struct SignedAngleCase {
    Vector3 from;
    Vector3 to;
    Vector3 axis;
    float expected;
};

TEST(Conventions, SignedAngleIsClockwiseSeenFromTheAxisTip) {
    const std::vector<SignedAngleCase> cases = {
        {Vectors::forward, Vectors::right, Vectors::up, 90},
        {Vectors::forward, Vectors::left, Vectors::up, -90},
        {Vectors::forward, Vectors::right, Vectors::down, -90},
        {Vectors::forward, {1, 0, 1}, Vectors::up, 45},
        {Vectors::forward, Vectors::back, Vectors::up, 180},
        {Vectors::forward, Vectors::forward, Vectors::up, 0},
        {Vectors::up, Vectors::forward, Vectors::right, 90},
    };
    // The trace prints only the target. Rows that share one, such as right about up and right
    // about down, are told apart by the expected value in the failure text.
    for (const SignedAngleCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.to));
        EXPECT_NEAR(SignedAngle(c.from, c.to, c.axis), c.expected, 1e-4f);
    }
    // The same turn measured by a rotation agrees with it.
    EXPECT_VEC3_NEAR(AngleAxis(SignedAngle(Vectors::forward, {1, 0, 1}, Vectors::up), Vectors::up) *
                         Vectors::forward,
                     Normalized({1, 0, 1}), 1e-5f);
}

// The 2D sign runs the other way from the 3D one about up: here a positive angle goes from right
// (1,0) towards up (0,1). From (1,0) to (-1,1) is a quarter turn plus 45, hence 135.
TEST(Conventions, SignedAngle2DIsCounterClockwise) {
    EXPECT_NEAR(SignedAngle(Vectors2::right, Vectors2::up), 90, 1e-4f);
    EXPECT_NEAR(SignedAngle(Vectors2::up, Vectors2::right), -90, 1e-4f);
    // The unsigned angle drops the direction: the same pair gives -90 in the signed check above.
    EXPECT_NEAR(Angle(Vectors2::up, Vectors2::right), 90, 1e-4f);
    EXPECT_NEAR(SignedAngle(Vector2(1, 0), Vector2(-1, 1)), 135, 1e-4f);
}

}  // namespace
}  // namespace engine
