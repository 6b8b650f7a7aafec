/*
 * Pins down the arithmetic of the rider's pose and the reading of its point tables from JSON. The
 * pose tests feed single values to pure calculations and compare the results within a small
 * tolerance. The table tests parse a short JSON text, hand over a table that already holds
 * something, and check both the reported problems and what the table holds afterwards. A rejected
 * or absent list must leave the earlier contents in place.
 */
#include "game/camera/RiderPose.h"
#include "game/vehicle/VehicleConfigJson.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using engine::Vector2;
using engine::Vector3;
using game::RiderPose;

struct BlendCase {
    const char* name;
    float value;
    bool firstPerson;
    Vector3 expected;
};

// Sway (0, 0, 0) towards the target (1, 2, 3).
class PoseBlend : public testing::TestWithParam<BlendCase> {};

TEST_P(PoseBlend, ReachesTheTargetAtATenthAndEasesBackToTheSway) {
    const BlendCase& c = GetParam();
    const Vector3 blended =
        RiderPose::MoveBetweenVectors(Vector3(0.0f), {1.0f, 2.0f, 3.0f}, c.value, c.firstPerson);
    EXPECT_NEAR(blended.x, c.expected.x, 1e-5f) << c.name;
    EXPECT_NEAR(blended.y, c.expected.y, 1e-5f) << c.name;
    EXPECT_NEAR(blended.z, c.expected.z, 1e-5f) << c.name;
}

// In third person the blend rises in proportion up to 0.1, so 0.05 gives half the target. It then
// falls back over the next 0.25: 0.225 is midway between 0.1 and 0.35 and gives half again, and
// from 0.35 on nothing is left. In first person 0.5 gives a fifth of the target and 2.0 two
// fifths. The last argument turns each name into part of the test's name, where GoogleTest accepts
// no spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, PoseBlend,
    testing::Values(BlendCase{"AtRest", 0.0f, false, Vector3(0.0f)},
                    BlendCase{"Midway", 0.05f, false, {0.5f, 1.0f, 1.5f}},
                    BlendCase{"AtTheTarget", 0.1f, false, {1.0f, 2.0f, 3.0f}},
                    BlendCase{"EasingBack", 0.225f, false, {0.5f, 1.0f, 1.5f}},
                    BlendCase{"BackAtTheSway", 0.35f, false, Vector3(0.0f)},
                    BlendCase{"HighUp", 0.9f, false, Vector3(0.0f)},
                    BlendCase{"FirstPersonHalf", 0.5f, true, {0.2f, 0.4f, 0.6f}},
                    BlendCase{"FirstPersonFull", 2.0f, true, {0.4f, 0.8f, 1.2f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RiderPose, ThePoseFactorGrowsWithSpeedUpTo25MetresASecond) {
    // The factor runs from 0.4 at rest to 0.6 at 25 m/s, so 12.5 m/s gives 0.4 + 0.2 * 0.5 = 0.5.
    // Reversing counts as standing still.
    const std::pair<float, float> cases[] = {
        {-3.0f, 0.4f}, {0.0f, 0.4f}, {12.5f, 0.5f}, {25.0f, 0.6f}, {60.0f, 0.6f}};
    for (const auto& [speed, factor] : cases) {
        EXPECT_NEAR(RiderPose::PoseFactor(speed), factor, 1e-5f) << speed;
    }
}

struct PointsCase {
    const char* name;
    const char* json;
    size_t minimum;
    bool accepted;
};

class PoseTableReading : public testing::TestWithParam<PointsCase> {};

TEST_P(PoseTableReading, TakesOnlyListsOfPairsInRange) {
    const PointsCase& c = GetParam();
    const nlohmann::json section = nlohmann::json::parse(c.json);
    // This value lies outside the allowed range of -1 to 1, so no accepted list can equal it, and
    // a changed table proves that it was replaced.
    const std::vector<Vector2> before{{9.0f, 9.0f}};
    std::vector<Vector2> table = before;
    std::vector<std::string> problems;
    game::VehicleConfigJson::ReadPoints(section, "PositionArray", table, problems, {-1.0f, 1.0f},
                                        c.minimum);
    if (c.accepted) {
        EXPECT_TRUE(problems.empty()) << c.name;
        EXPECT_NE(table, before) << c.name;
    } else {
        // One bad list gives exactly one problem, and its text names the key so that the entry can
        // be found.
        ASSERT_EQ(problems.size(), 1u) << c.name;
        EXPECT_NE(problems.front().find("PositionArray"), std::string::npos) << c.name;
        EXPECT_EQ(table, before) << c.name << ": the table is kept";
    }
}

// The malformed rows use a minimum of 0, so their length cannot be the reason for refusal; only
// the last row tests the minimum, with no pairs where one is needed.
INSTANTIATE_TEST_SUITE_P(
    Cases, PoseTableReading,
    testing::Values(PointsCase{"Pairs", R"({"PositionArray": [[0, 0], [0.1, -0.2]]})", 1, true},
                    PointsCase{"Triple", R"({"PositionArray": [[0, 0, 1]]})", 0, false},
                    PointsCase{"Single", R"({"PositionArray": [[0.5]]})", 0, false},
                    PointsCase{"Text", R"({"PositionArray": [["a", 0]]})", 0, false},
                    PointsCase{"NotAList", R"({"PositionArray": 3})", 0, false},
                    PointsCase{"OutOfRange", R"({"PositionArray": [[0, 4]]})", 0, false},
                    PointsCase{"TooFew", R"({"PositionArray": []})", 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PoseTableReading, AMissingTableKeepsTheDefaults) {
    std::vector<Vector3> table{{1.0f, 2.0f, 3.0f}};
    std::vector<std::string> problems;
    // An absent key is no error, unlike a malformed one: nothing is reported and the default
    // stays.
    game::VehicleConfigJson::ReadPoints(nlohmann::json::object(), "Capacete", table, problems);
    EXPECT_TRUE(problems.empty());
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table.front(), Vector3(1.0f, 2.0f, 3.0f));
}

}  // namespace
