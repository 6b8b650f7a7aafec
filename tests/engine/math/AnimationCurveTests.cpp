/*
 * Checks curve evaluation between and beyond keys, the upkeep of the sorted key list, and reading
 * and writing curves as JSON. A segment between two keys is a cubic Hermite curve shaped by the
 * left key's out tangent and the right key's in tangent, and the expected samples are worked out
 * from that. Invalid keys and invalid JSON are refused through the return value, not by throwing.
 */
#include "engine/math/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/math/AnimationCurveJson.h"

namespace engine {
namespace {

struct Sample {
    float time;
    float expected;
};

void ExpectSamples(const AnimationCurve& curve, const std::vector<Sample>& samples) {
    for (const Sample& sample : samples) {
        SCOPED_TRACE(::testing::Message() << "time " << sample.time);
        EXPECT_NEAR(curve.Evaluate(sample.time), sample.expected, 1e-5f);
    }
}

TEST(AnimationCurveEvaluate, LinearCurveIsExactlyLinearAndHoldsItsEnds) {
    // The slope is (20 - 10) / (3 - 1) = 5, so time 1.5 gives 10 + 0.5 * 5 = 12.5. Times outside 1
    // to 3 take the value of the nearer end.
    const AnimationCurve curve = AnimationCurve::Linear(1, 10, 3, 20);
    ExpectSamples(curve, {{1, 10},
                          {1.5f, 12.5f},
                          {2, 15},
                          {2.9f, 19.5f},
                          {3, 20},
                          {0, 10},
                          {-100, 10},
                          {3.5f, 20},
                          {1e9f, 20}});
}

TEST(AnimationCurveEvaluate, EaseInOutIsSymmetricAndFlatAtTheEnds) {
    const AnimationCurve curve = AnimationCurve::EaseInOut(0, 0, 2, 1);
    // Time 0.5 is a quarter of the way, s = 0.25, and 3s^2 - 2s^3 = 0.1875 - 0.03125 = 0.15625.
    // Time 1.5 mirrors it as 1 - 0.15625.
    ExpectSamples(curve, {{0, 0}, {1, 0.5f}, {2, 1}, {0.5f, 0.15625f}, {1.5f, 0.84375f}});
    const float h = 1e-3f;
    EXPECT_NEAR((curve.Evaluate(h) - curve.Evaluate(0)) / h, 0.0f, 1e-2f);
    EXPECT_NEAR((curve.Evaluate(2) - curve.Evaluate(2 - h)) / h, 0.0f, 1e-2f);
}

TEST(AnimationCurveEvaluate, UsesOutTangentOnTheLeftAndInTangentOnTheRight) {
    // A key's in and out tangents differ: the curve must pick the right one on each side.
    const AnimationCurve curve({{0, 0, 99, 1}, {1, 1, 2, -3}, {2, 0, -1, 99}});
    // Slopes at the key ends match the tangents used.
    const float h = 1e-3f;
    // The tangents of 99 face outwards from the first and last keys, where no segment uses them,
    // so picking the wrong side would show up as a huge slope. Each difference is taken from one
    // side only, because the slope jumps from 2 to -3 at time 1.
    EXPECT_NEAR((curve.Evaluate(h) - curve.Evaluate(0)) / h, 1.0f, 1e-2f);
    EXPECT_NEAR((curve.Evaluate(1) - curve.Evaluate(1 - h)) / h, 2.0f, 1e-2f);
    EXPECT_NEAR((curve.Evaluate(1 + h) - curve.Evaluate(1)) / h, -3.0f, 1e-2f);
    EXPECT_NEAR((curve.Evaluate(2) - curve.Evaluate(2 - h)) / h, -1.0f, 1e-2f);
    // Hermite with slopes 1 and 2 over a unit interval from 0 to 1: 0.5 + 0.125 - 0.25 at s=.5.
    EXPECT_NEAR(curve.Evaluate(0.5f), 0.375f, 1e-5f);
}

TEST(AnimationCurveEvaluate, TangentsScaleWithTheKeyInterval) {
    // Over an interval of 4 a slope of 1 from 0 to 4 is a straight line.
    const AnimationCurve curve({{0, 0, 1, 1}, {4, 4, 1, 1}});
    // If the tangents were not multiplied by the interval of 4, time 1 would give 0.71875 instead
    // of 1. Time 2 would still give 2, so the samples off the middle are the ones that matter.
    ExpectSamples(curve, {{1, 1}, {2, 2}, {3, 3}});
}

TEST(AnimationCurveEvaluate, DegenerateCurves) {
    ExpectSamples(AnimationCurve(), {{-1, 0}, {0, 0}, {5, 0}});
    ExpectSamples(AnimationCurve({{2, 7}}), {{-1, 7}, {2, 7}, {5, 7}});
    ExpectSamples(AnimationCurve::Constant(0, 5, 3), {{-1, 3}, {2.5f, 3}, {9, 3}});
    // Equal start and end times leave no interval to divide by, so the curve collapses to one key
    // holding the end value.
    ExpectSamples(AnimationCurve::Linear(2, 1, 2, 9), {{0, 9}, {2, 9}, {4, 9}});
    EXPECT_EQ(AnimationCurve::Linear(2, 1, 2, 9).length(), 1);
    EXPECT_EQ(AnimationCurve::Linear(0, 0, 1, 1).Evaluate(std::nanf("")), 0.0f);
}

TEST(AnimationCurveKeys, StaySortedWhenBuiltOrAdded) {
    AnimationCurve curve = AnimationCurve::Flat({{2, 20}, {0, 0}, {1, 10}});
    ASSERT_EQ(curve.length(), 3);
    EXPECT_EQ(curve.keys()[0].time, 0);
    EXPECT_EQ(curve.keys()[2].time, 2);
    for (const Keyframe& key : curve.keys()) {
        EXPECT_EQ(key.inTangent, 0);
        EXPECT_EQ(key.outTangent, 0);
    }
    // AddKey returns the index where the key landed: 1.5 goes between 1 and 2, at index 2 of the
    // keys 0, 1, 1.5, 2.
    EXPECT_EQ(curve.AddKey(1.5f, 15), 2);
    EXPECT_EQ(curve.AddKey(-1, -10), 0);
    EXPECT_EQ(curve.AddKey(9, 90), 5);
    // A time that is already taken is refused with -1 and the old key keeps its value, as the
    // check for 10 below confirms. NaN is refused too, since it has no place in a sorted order.
    EXPECT_EQ(curve.AddKey(1, 99), -1);
    EXPECT_EQ(curve.AddKey(std::nanf(""), 99), -1);
    ASSERT_EQ(curve.length(), 6);
    for (int i = 1; i < curve.length(); ++i) {
        EXPECT_LT(curve.keys()[i - 1].time, curve.keys()[i].time);
    }
    EXPECT_EQ(curve.Evaluate(1), 10);
    EXPECT_EQ(curve.Evaluate(1.5f), 15);
}

TEST(AnimationCurveJson, ReadsBothFormsAndWritesThemBack) {
    const nlohmann::json flat = nlohmann::json::parse("[[0, 0], [1, 10], [3, 5]]");
    const std::optional<AnimationCurve> flatCurve = CurveFromJson(flat);
    ASSERT_TRUE(flatCurve.has_value());
    EXPECT_EQ(flatCurve->length(), 3);
    EXPECT_EQ(flatCurve->Evaluate(1), 10);
    // Keys with zero tangents go back to the two-number form. The parsed integers still compare
    // equal, because the JSON library compares integers and floats by value.
    EXPECT_EQ(CurveToJson(*flatCurve), flat);

    const nlohmann::json full = nlohmann::json::parse("[[0, 0, 0, 1.5], [2, 3, 1.5, 0]]");
    const std::optional<AnimationCurve> fullCurve = CurveFromJson(full);
    ASSERT_TRUE(fullCurve.has_value());
    EXPECT_EQ(fullCurve->keys()[0].outTangent, 1.5f);
    EXPECT_EQ(fullCurve->keys()[1].inTangent, 1.5f);
    EXPECT_NEAR(fullCurve->Evaluate(1), 1.5f, 1e-5f);
    EXPECT_EQ(CurveToJson(*fullCurve), full);

    // An empty array is a valid curve without keys, which differs from the empty optional returned
    // for bad input.
    const std::optional<AnimationCurve> empty = CurveFromJson(nlohmann::json::array());
    ASSERT_TRUE(empty.has_value());
    EXPECT_EQ(empty->length(), 0);
}

struct BadCurve {
    std::string json;
    std::string mentions;
};

TEST(AnimationCurveJson, RejectsBadShapesWithAReadableError) {
    // Key and entry numbers in the messages count from 0. A key needs exactly two or four entries,
    // so one with three or five is refused as a whole. 1e300 is valid JSON but too large for a
    // float, and true is not taken as the number 1.
    const std::vector<BadCurve> cases = {
        {R"({"keys": []})", "array of keys"},
        {"5", "array of keys"},
        {"null", "array of keys"},
        {"[[0, 1], 3]", "key 1"},
        {"[[0, 1, 2]]", "key 0"},
        {"[[0, 1, 2, 3, 4]]", "key 0"},
        {"[[]]", "key 0"},
        {R"([[0, "one"]])", "entry 1"},
        {"[[0, 1], [1, null]]", "key 1 entry 1"},
        {"[[0, 1], [1e300, 2]]", "key 1 entry 0"},
        {"[[true, 1]]", "entry 0"},
    };
    for (const BadCurve& c : cases) {
        SCOPED_TRACE(c.json);
        std::string error;
        EXPECT_FALSE(CurveFromJson(nlohmann::json::parse(c.json), &error).has_value());
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
    // Without an error string the failure is still just an empty result.
    EXPECT_FALSE(CurveFromJson(nlohmann::json::parse("[1]")).has_value());
    // Invalid UTF-8 inside bad input must not throw while the message is built.
    EXPECT_FALSE(CurveFromJson(nlohmann::json("\xff\xfe")).has_value());
}

}  // namespace
}  // namespace engine
