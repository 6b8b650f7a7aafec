/*
 * Checks the conversions and operations on rotations: Euler angles, angle and axis, turning one
 * direction onto another, and stepping or blending between two rotations. Results are mostly
 * compared as rotations, since one rotation has two quaternions and many sets of angles. The cases
 * lean towards inputs where a formula loses its axis or its unique answer, such as a vertical
 * pitch, opposite directions, the identity and zero-length input.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include <vector>

#include "MathTestSupport.h"

namespace engine {
namespace {

using testing::CircularDifference;

// The canonical form keeps every angle from 0 up to but not including 360, with pitch at most 90
// away from level, that is 0 to 90 or 270 to 360.
struct EulerCase {
    Vector3 input;
    // The same rotation written in the form EulerAngles returns.
    Vector3 canonical;
};

// Two things are checked: the angles rebuild the same rotation, and they are the particular set
// the engine promises. A pitch of 120 shows the difference, since it is reported as pitch 60 with
// yaw and roll both turned by 180.
TEST(QuaternionEuler, RoundTripsAsRotationAndAsCanonicalAngles) {
    const std::vector<EulerCase> cases = {
        {{0, 0, 0}, {0, 0, 0}},
        {{10, 20, 30}, {10, 20, 30}},
        {{-30, -45, -60}, {330, 315, 300}},
        {{45, 400, 370}, {45, 40, 10}},
        {{-89, 170, 5}, {271, 170, 5}},
        {{89.5f, 200, 300}, {89.5f, 200, 300}},
        {{0, 359.5f, 0}, {0, 359.5f, 0}},
        {{-720, 90, 0}, {0, 90, 0}},
        // Pitch past vertical comes back as the equivalent pitch within 90 of level.
        {{120, 0, 0}, {60, 180, 180}},
        {{180, 0, 0}, {0, 180, 180}},
    };
    for (const EulerCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.input));
        const Quaternion rotation = Euler(c.input);
        const Vector3 angles = EulerAngles(rotation);
        EXPECT_SAME_ROTATION(Euler(angles), rotation, 1e-3f);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(angles[axis], 0.0f);
            EXPECT_LT(angles[axis], 360.0f);
            // The difference is taken on the circle because rounding may turn an expected 0 into
            // 359.9999, which is still within range.
            EXPECT_LT(CircularDifference(angles[axis], c.canonical[axis]), 1e-3f)
                << "axis " << axis << " is " << angles[axis];
        }
    }
}

// At a pitch of 90 either way, yaw and roll turn about the same vertical line, so only their
// combination can be recovered. Roll is reported as 0 and yaw takes up the rest: (90,30,40) leaves
// a yaw of 30 - 40 = -10, and (-90,0,70) a yaw of 70. That is why yaw is checked only through the
// rebuilt rotation.
TEST(QuaternionEuler, StraightUpOrDownFoldsRollIntoYaw) {
    const std::vector<Vector3> cases = {{90, 30, 0}, {90, 30, 40}, {-90, 0, 70}, {270, 200, 10}};
    for (const Vector3& input : cases) {
        SCOPED_TRACE(::testing::PrintToString(input));
        const Quaternion rotation = Euler(input);
        const Vector3 angles = EulerAngles(rotation);
        EXPECT_SAME_ROTATION(Euler(angles), rotation, 1e-3f);
        EXPECT_LT(CircularDifference(angles.x, input.x), 1e-2f);
        EXPECT_LT(CircularDifference(angles.z, 0.0f), 1e-2f);
    }
}

// The offsets close in on vertical from both sides, where the split between yaw and roll becomes
// ill-defined, so only the rebuilt rotation is compared. Floats near 90 are about 7.6e-6 apart, so
// the smallest offset rounds away and tests exactly vertical.
TEST(QuaternionEuler, NearVerticalPitchStillRebuildsTheRotation) {
    for (float offset : {1e-6f, 1e-5f, 1e-4f, 1e-3f, 1e-2f}) {
        for (float pitch : {90.0f - offset, 90.0f + offset, -90.0f + offset, -90.0f - offset}) {
            SCOPED_TRACE(pitch);
            const Quaternion rotation = Euler(pitch, 123, 77);
            EXPECT_SAME_ROTATION(Euler(EulerAngles(rotation)), rotation, 1e-3f);
        }
    }
}

TEST(QuaternionAngleAxis, RoundTrips) {
    const Quaternion rotation = AngleAxis(-70, {1, 2, -3});
    float degrees = 0;
    Vector3 axis;
    ToAngleAxis(rotation, degrees, axis);
    // -70 about an axis is +70 about its opposite.
    EXPECT_NEAR(degrees, 70, 1e-3f);
    EXPECT_VEC3_NEAR(axis, -Normalized({1, 2, -3}), 1e-5f);

    // The identity has no axis of its own. The angle must be exactly 0 and the axis still of unit
    // length, whichever direction it has, so callers can use it without a check.
    ToAngleAxis(Quaternions::identity, degrees, axis);
    EXPECT_EQ(degrees, 0.0f);
    EXPECT_NEAR(Magnitude(axis), 1.0f, 1e-6f);
    // A zero axis gives no direction to turn about, so the requested 45 degrees are dropped.
    EXPECT_SAME_ROTATION(AngleAxis(45, Vectors::zero), Quaternions::identity, 0.0f);
}

struct FromToCase {
    Vector3 from;
    Vector3 to;
};

// Opposite vectors are the hard rows: their cross product is zero, so an axis perpendicular to
// them has to be picked some other way. Inputs need not be unit length, which is why both sides
// are normalised before comparing.
TEST(QuaternionFromToRotation, MapsFromOntoToIncludingOpposites) {
    const std::vector<FromToCase> cases = {
        {Vectors::forward, Vectors::right}, {Vectors::up, {1, 1, 1}},     {{2, 0, 0}, {0, 0, 5}},
        {Vectors::forward, Vectors::back},  {Vectors::up, Vectors::down}, {{1, 2, 3}, {-1, -2, -3}},
        {Vectors::right, Vectors::right},
    };
    for (const FromToCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.from) + " to " + ::testing::PrintToString(c.to));
        const Quaternion rotation = FromToRotation(c.from, c.to);
        EXPECT_NEAR(glm::length(rotation), 1.0f, 1e-5f);
        EXPECT_VEC3_NEAR(rotation * Normalized(c.from), Normalized(c.to), 1e-5f);
        // The rotation may turn no further than the angle between the vectors. This rules out an
        // extra twist about the target, which the mapping check alone would not notice.
        EXPECT_NEAR(Angle(Quaternions::identity, rotation), Angle(c.from, c.to), 1e-2f);
    }
    // Turning a horizontal direction around is a yaw, so the up of the rider stays up.
    EXPECT_VEC3_NEAR(FromToRotation(Vectors::forward, Vectors::back) * Vectors::up, Vectors::up,
                     1e-5f);
    EXPECT_SAME_ROTATION(FromToRotation(Vectors::zero, Vectors::up), Quaternions::identity, 0.0f);
}

// The limit is in degrees and is a ceiling: 30 of the 90 gives a yaw of 30, while 200 ends on the
// target instead of beyond it.
TEST(QuaternionRotateTowards, StepsByTheLimitAndStopsAtTheTarget) {
    const Quaternion from = Quaternions::identity;
    const Quaternion to = Euler(0, 90, 0);
    EXPECT_SAME_ROTATION(RotateTowards(from, to, 30), Euler(0, 30, 0), 1e-3f);
    EXPECT_SAME_ROTATION(RotateTowards(from, to, 200), to, 1e-3f);
    EXPECT_SAME_ROTATION(RotateTowards(to, to, 5), to, 1e-3f);
    // The limit applies along the shorter way: 300 degrees of yaw is 60 the other way.
    EXPECT_SAME_ROTATION(RotateTowards(from, Euler(0, 300, 0), 20), Euler(0, -20, 0), 1e-3f);
}

TEST(QuaternionInterpolation, TakesTheShorterWayAndClampsT) {
    const Quaternion a = Euler(0, 10, 0);
    const Quaternion b = Euler(0, 350, 0);
    // b and -b are the same rotation; both must blend through 0, not through 180.
    for (const Quaternion target : {b, -b}) {
        // Yaws of 10 and 350 are 20 apart through 0, so the halfway point is the identity.
        EXPECT_SAME_ROTATION(Lerp(a, target, 0.5f), Quaternions::identity, 1e-3f);
        EXPECT_SAME_ROTATION(Slerp(a, target, 0.5f), Quaternions::identity, 1e-3f);
    }
    // A t outside 0 to 1 is clamped to the nearer end. The unclamped version carries on at the
    // same rate: two steps of -20 from 10 give -30, which is 330.
    EXPECT_SAME_ROTATION(Lerp(a, b, 2.0f), b, 1e-3f);
    EXPECT_SAME_ROTATION(Slerp(a, b, -1.0f), a, 1e-3f);
    EXPECT_SAME_ROTATION(SlerpUnclamped(a, b, 2.0f), Euler(0, 330, 0), 1e-3f);
    EXPECT_NEAR(glm::length(Lerp(a, Euler(80, 0, 0), 0.3f)), 1.0f, 1e-6f);
    // Slerp moves at constant angular speed, where a normalised lerp does not.
    const Quaternion wide = Euler(0, 160, 0);
    // A quarter of 160 is 40.
    EXPECT_NEAR(Angle(Quaternions::identity, Slerp(Quaternions::identity, wide, 0.25f)), 40, 1e-2f);
}

TEST(QuaternionBasics, AngleInverseAndNormalize) {
    EXPECT_NEAR(Angle(Euler(0, 10, 0), Euler(0, 350, 0)), 20, 1e-3f);
    EXPECT_NEAR(Angle(Quaternions::identity, Euler(0, 0, 180)), 180, 1e-3f);
    // The cosine of so small an angle rounds to 1 in float, so an arccosine of the dot product
    // would report 0 here; the tolerance is tight enough to catch that.
    EXPECT_NEAR(Angle(Euler(0, 30, 0), Euler(0, 30.01f, 0)), 0.01f, 1e-4f);
    const Quaternion q = Euler(10, 20, 30);
    EXPECT_SAME_ROTATION(q * Inverse(q), Quaternions::identity, 1e-3f);
    EXPECT_VEC3_NEAR(Inverse(q) * (q * Vector3(1, 2, 3)), Vector3(1, 2, 3), 1e-5f);
    // The dot product sees the sign that the rotation ignores: q and -q turn everything alike, yet
    // give -1.
    EXPECT_NEAR(Dot(q, -q), -1.0f, 1e-6f);
    EXPECT_NEAR(glm::length(Normalize(q * 3.0f)), 1.0f, 1e-6f);
    // An all-zero quaternion has no length to divide by, so the identity stands in for it.
    EXPECT_SAME_ROTATION(Normalize(Quaternion(0, 0, 0, 0)), Quaternions::identity, 0.0f);
}

}  // namespace
}  // namespace engine
