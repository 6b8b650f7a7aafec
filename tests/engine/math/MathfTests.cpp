/*
 * Checks the scalar math helpers: wrapping, angles, rounding, interpolation, damping and noise.
 * The first tests run tables of inputs chosen at the edges of each range, including zero or
 * negative lengths, NaN and values too large for an int. The damping tests instead simulate many
 * frames, feeding each result and the velocity back into the next call, because their promises
 * concern the whole motion. The noise test samples densely, since range and continuity cannot be
 * read off a few points.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace engine {
namespace {

// PingPong uses the same row shape, with length as the height of the bounce.
struct RepeatCase {
    float t;
    float length;
    float expected;
};

// Flooring keeps the result at or above zero for negative input: -725 with length 360 takes -3
// turns, and -725 + 1080 = 355. For -1e-9 the plain sum rounds to 360 in float, which lies outside
// the half-open range, so 0 is expected. A length that is zero, negative or NaN gives 0.
TEST(MathfRepeat, WrapsWithFlooredModulo) {
    const std::vector<RepeatCase> cases = {
        {7.5f, 3, 1.5f},
        {-0.5f, 3, 2.5f},
        {-3, 3, 0},
        {3, 3, 0},
        {0, 3, 0},
        {-1e-9f, 360, 0},
        {725, 360, 5},
        {-725, 360, 355},
        {5, 0, 0},
        {5, -2, 0},
        {5, std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const RepeatCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "Repeat(" << c.t << ", " << c.length << ")");
        const float wrapped = Mathf::Repeat(c.t, c.length);
        EXPECT_NEAR(wrapped, c.expected, 1e-4f);
        // The condition is false for zero, negative and NaN lengths alike, where no value could
        // lie in the range from 0 up to length.
        if (c.length > 0.0f) {
            EXPECT_GE(wrapped, 0.0f);
            EXPECT_LT(wrapped, c.length);
        }
    }
}

// The pattern repeats every two lengths: with length 2, the input 2.5 is 0.5 past the top and
// comes back to 1.5, and 4 is at the bottom again. Negative input mirrors, so -0.5 gives 0.5. A
// length of zero or less gives 0.
TEST(MathfPingPong, BouncesBetweenZeroAndLength) {
    const std::vector<RepeatCase> cases = {
        {0, 2, 0}, {1.5f, 2, 1.5f},  {2, 2, 2}, {2.5f, 2, 1.5f},
        {4, 2, 0}, {-0.5f, 2, 0.5f}, {3, 0, 0}, {3, -1, 0},
    };
    for (const RepeatCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "PingPong(" << c.t << ", " << c.length << ")");
        EXPECT_NEAR(Mathf::PingPong(c.t, c.length), c.expected, 1e-5f);
    }
}

struct AngleCase {
    float current;
    float target;
    float expected;
};

// The result lies above -180 and goes up to 180 inclusive, so a half turn is reported as +180
// whichever way it is written: 0 to -180 and 0 to 540 both give 180. One degree more flips the
// direction, as 0 to 181 gives -179.
TEST(MathfAngles, DeltaAngleIsTheShortestSignedTurn) {
    const std::vector<AngleCase> cases = {
        {10, 30, 20},  {350, 10, 20},  {10, 350, -20}, {0, 180, 180}, {0, -180, 180},
        {0, 540, 180}, {0, 181, -179}, {-720, 45, 45}, {90, 90, 0},   {170, -170, 20},
    };
    for (const AngleCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.current << " to " << c.target);
        const float delta = Mathf::DeltaAngle(c.current, c.target);
        EXPECT_NEAR(delta, c.expected, 1e-4f);
        EXPECT_GT(delta, -180.0f);
        EXPECT_LE(delta, 180.0f);
    }
}

TEST(MathfAngles, MoveAndLerpAngleWrapAroundTheCircle) {
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 5), 355, 1e-4f);
    EXPECT_NEAR(Mathf::MoveTowardsAngle(10, 350, 5), 5, 1e-4f);
    // A step larger than the gap stops at the target, but that may be written as 10 or as 370, so
    // the comparison goes through DeltaAngle.
    EXPECT_NEAR(Mathf::DeltaAngle(Mathf::MoveTowardsAngle(350, 10, 50), 10), 0, 1e-4f);
    // The result is not wrapped back below 360: the start plus half of the shortest turn is 350 +
    // 10 = 360. With t clamped to 1, the next line gives 350 + 20 = 370.
    EXPECT_NEAR(Mathf::LerpAngle(350, 10, 0.5f), 360, 1e-4f);
    EXPECT_NEAR(Mathf::LerpAngle(350, 10, 3), 370, 1e-4f);
    EXPECT_NEAR(Mathf::MoveTowards(0, 10, 4), 4, 1e-6f);
    EXPECT_NEAR(Mathf::MoveTowards(0, -10, 4), -4, 1e-6f);
    EXPECT_EQ(Mathf::MoveTowards(9, 10, 4), 10);
}

struct RoundCase {
    float value;
    int rounded;
};

// Ties go to the even neighbour, so 2.5 gives 2 while 3.5 gives 4. Values beyond the int range
// stop at its limits and NaN gives 0; in C++ a plain cast of either would be undefined behaviour.
TEST(MathfRounding, HalvesGoToEvenAndOutOfRangeSaturates) {
    const std::vector<RoundCase> cases = {
        {2.5f, 2},
        {3.5f, 4},
        {-2.5f, -2},
        {-3.5f, -4},
        {0.5f, 0},
        {1.4999f, 1},
        {2.6f, 3},
        {-0.4f, 0},
        {1e20f, std::numeric_limits<int>::max()},
        {-1e20f, std::numeric_limits<int>::min()},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const RoundCase& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.rounded);
    }
    EXPECT_EQ(Mathf::Round(2.5f), 2.0f);
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::CeilToInt(1.01f), 2);
}

TEST(MathfBasics, ClampLerpSignAndApproximately) {
    // Zero counts as positive, so Sign never returns 0 for it.
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
    EXPECT_EQ(Mathf::Clamp(5.0f, 0.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::Clamp(-5, 0, 3), 0);
    EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);
    EXPECT_EQ(Mathf::Lerp(2, 4, 2), 4.0f);
    EXPECT_EQ(Mathf::Lerp(2, 4, 0.5f), 3.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(2, 4, 2), 6.0f);
    // Reaching the end of a blend lands exactly on it, whatever rounding the numbers invite.
    EXPECT_EQ(Mathf::Lerp(0.2f, 0.6f, 1.0f), 0.6f);
    EXPECT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
    // The ends may be given in descending order: (3.5 - 4) / (2 - 4) = 0.25. When both ends are
    // equal there is no span to divide by, and the answer is 0.
    EXPECT_EQ(Mathf::InverseLerp(4, 2, 3.5f), 0.25f);
    EXPECT_EQ(Mathf::InverseLerp(2, 4, 9), 1.0f);
    EXPECT_EQ(Mathf::InverseLerp(2, 2, 2), 0.0f);
    // The magnitude of the smallest int is one more than the largest int can hold, so the result
    // saturates.
    EXPECT_EQ(Mathf::Abs(std::numeric_limits<int>::min()), std::numeric_limits<int>::max());

    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    // The tolerance grows with the size of the values: half a unit passes at a million, while a
    // millionth away from zero does not.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-6f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));

    EXPECT_TRUE(Mathf::IsFinite(1.0f));
    EXPECT_FALSE(Mathf::IsFinite(Mathf::Infinity));
    EXPECT_FALSE(Mathf::IsFinite(std::numeric_limits<float>::quiet_NaN()));
    EXPECT_NEAR(Mathf::Sin(90 * Mathf::Deg2Rad), 1, 1e-6f);
    EXPECT_NEAR(Mathf::Atan2(1, 1) * Mathf::Rad2Deg, 45, 1e-4f);
}

TEST(MathfSmoothDamp, ConvergesWithoutOvershootAtAnyFrameRate) {
    for (const float deltaTime : {1.0f / 240.0f, 1.0f / 60.0f, 1.0f / 10.0f, 0.5f}) {
        SCOPED_TRACE(deltaTime);
        float value = 0.0f;
        float velocity = 0.0f;
        float previous = value;
        for (int frame = 0; frame < 2000; ++frame) {
            value = Mathf::SmoothDamp(value, 5.0f, velocity, 0.2f, Mathf::Infinity, deltaTime);
            EXPECT_LE(value, 5.0f);
            EXPECT_GE(value, previous);
            previous = value;
        }
        EXPECT_NEAR(value, 5.0f, 1e-3f);
    }
}

TEST(MathfSmoothDamp, RespectsMaxSpeedAndIgnoresZeroTime) {
    float value = 0.0f;
    float velocity = 0.0f;
    const float step = 1.0f / 60.0f;
    for (int frame = 0; frame < 30; ++frame) {
        const float previous = value;
        value = Mathf::SmoothDamp(value, 100.0f, velocity, 0.1f, 2.0f, step);
        // At speed 2 a frame may cover at most 2/60, about 0.033; the small extra allows for float
        // rounding.
        EXPECT_LE(value - previous, 2.0f * step + 1e-5f);
    }
    // Half a second at speed 2 covers at most 1, so passing 0.5 shows that the limit slows the
    // motion without stalling it.
    EXPECT_GT(value, 0.5f);
    velocity = 3.0f;
    // With no time elapsed, both the value and the stored velocity must come through untouched, so
    // a paused frame does not disturb the motion.
    EXPECT_EQ(Mathf::SmoothDamp(1.0f, 5.0f, velocity, 0.2f, 10.0f, 0.0f), 1.0f);
    EXPECT_EQ(velocity, 3.0f);
}

TEST(MathfSmoothDamp, AngleVersionTakesTheShortWay) {
    float angle = 350.0f;
    float velocity = 0.0f;
    float travelled = 0.0f;
    for (int frame = 0; frame < 600; ++frame) {
        const float next =
            Mathf::SmoothDampAngle(angle, 10.0f, velocity, 0.2f, Mathf::Infinity, 1.0f / 60.0f);
        // The raw steps are added without wrapping, so the sum reveals the route: +20 through 360,
        // where the long way round would give -340.
        travelled += next - angle;
        angle = next;
    }
    EXPECT_NEAR(travelled, 20.0f, 1e-2f);
    EXPECT_NEAR(Mathf::DeltaAngle(angle, 10.0f), 0.0f, 1e-2f);
}

TEST(MathfPerlinNoise, StaysInRangeIsDeterministicAndSmooth) {
    float lowest = 1.0f;
    float highest = 0.0f;
    // The grid runs from -50 to about 57 in x and 48 in y, so it covers negative coordinates too,
    // and its uneven spacing puts samples at many different places inside the cells. ASSERT stops
    // at the first bad sample instead of reporting up to 40000 of them.
    for (int i = 0; i < 200; ++i) {
        for (int j = 0; j < 200; ++j) {
            const float x = -50.0f + static_cast<float>(i) * 0.537f;
            const float y = -50.0f + static_cast<float>(j) * 0.491f;
            const float noise = Mathf::PerlinNoise(x, y);
            ASSERT_GE(noise, 0.0f);
            ASSERT_LE(noise, 1.0f);
            lowest = std::min(lowest, noise);
            highest = std::max(highest, noise);
            ASSERT_EQ(noise, Mathf::PerlinNoise(x, y));
        }
    }
    // It actually varies, and across most of its range.
    EXPECT_LT(lowest, 0.25f);
    EXPECT_GT(highest, 0.75f);
    // Continuity, across cell borders too: a small step never makes a big jump.
    const float step = 1e-3f;
    // The walk goes from -10 to almost 10 in steps of 0.001, first along x and then along y,
    // crossing a whole number every thousand steps. A limit of 0.01 per step allows a slope of up
    // to 10, which a jump would exceed.
    for (int i = 0; i < 20000; ++i) {
        const float x = -10.0f + static_cast<float>(i) * step;
        ASSERT_LT(std::abs(Mathf::PerlinNoise(x + step, 2.7f) - Mathf::PerlinNoise(x, 2.7f)), 0.01f)
            << "at x = " << x;
        ASSERT_LT(std::abs(Mathf::PerlinNoise(3.1f, x + step) - Mathf::PerlinNoise(3.1f, x)), 0.01f)
            << "at y = " << x;
    }
    // Smoothness: no crease at the lattice lines, where the slope would jump without the fade.
    const float h = 1e-3f;
    // The slope is measured from each side of the line separately; a single difference taken
    // across the line would average a crease away.
    for (const float cell : {-3.0f, 0.0f, 1.0f, 7.0f}) {
        const float y = 0.37f;
        const float slopeBefore =
            (Mathf::PerlinNoise(cell, y) - Mathf::PerlinNoise(cell - h, y)) / h;
        const float slopeAfter =
            (Mathf::PerlinNoise(cell + h, y) - Mathf::PerlinNoise(cell, y)) / h;
        EXPECT_NEAR(slopeBefore, slopeAfter, 0.05f) << "at x = " << cell;
    }
}

}  // namespace
}  // namespace engine
