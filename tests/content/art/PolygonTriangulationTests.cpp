/*
 * Checks that polygon outlines are split into triangles that fill them exactly, and that unusable
 * outlines give no triangles. SignedArea serves as the yardstick for Triangulate, so its own sign
 * and size are tested separately on a square of known area.
 */
#include "content/art/PolygonTriangulation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using content::PolygonTriangulation;
using engine::Vector2;

namespace {

struct PolygonCase {
    const char* name;
    std::vector<Vector2> points;
};

class Triangulation : public testing::TestWithParam<PolygonCase> {};

// n - 2 triangles that together cover exactly the polygon's area.
TEST_P(Triangulation, CoversThePolygonWithNMinusTwoTriangles) {
    const auto& points = GetParam().points;
    const std::vector<uint32_t> indices = PolygonTriangulation::Triangulate(points);
    // Three indices per triangle: the L shape has 6 points, so 4 triangles and 12 indices. Each
    // case has at least four points, so the unsigned subtraction can't wrap.
    ASSERT_EQ(indices.size(), (points.size() - 2) * 3);
    float covered = 0.0f;
    for (size_t i = 0; i < indices.size(); i += 3) {
        const float area = PolygonTriangulation::SignedArea(
            {points[indices[i]], points[indices[i + 1]], points[indices[i + 2]]});
        // The absolute value leaves the triangles' turning order open; only a triangle without
        // area fails.
        EXPECT_GT(std::abs(area), 0.0f);
        covered += std::abs(area);
    }
    // Overlapping triangles or ones reaching outside would push the sum above the outline's area.
    // For the L shape both sides come to 4.
    EXPECT_NEAR(covered, std::abs(PolygonTriangulation::SignedArea(points)), 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Polygons, Triangulation,
    testing::Values(PolygonCase{"Square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
                    PolygonCase{"SquareClockwise", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}},
                    PolygonCase{"LShape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}},
                    PolygonCase{"Arrow", {{0, 1}, {3, 1}, {3, 0}, {5, 2}, {3, 4}, {3, 3}, {0, 3}}},
                    PolygonCase{"Comb",
                                {{0, 0},
                                 {5, 0},
                                 {5, 3},
                                 {4, 3},
                                 {4, 1},
                                 {3, 1},
                                 {3, 3},
                                 {2, 3},
                                 {2, 1},
                                 {1, 1},
                                 {1, 3},
                                 {0, 3}}}),
    [](const testing::TestParamInfo<PolygonCase>& info) { return info.param.name; });

TEST(Triangulation, SignedAreaTellsTheTurningOrder) {
    EXPECT_FLOAT_EQ(PolygonTriangulation::SignedArea({{0, 0}, {2, 0}, {2, 2}, {0, 2}}), 4.0f);
    EXPECT_FLOAT_EQ(PolygonTriangulation::SignedArea({{0, 0}, {0, 2}, {2, 2}, {2, 0}}), -4.0f);
}

// Two points, then three on one line, then a crossing outline. The last has a signed area of -1,
// so refusing zero areas alone would not catch it.
TEST(Triangulation, NothingComesOfDegenerateOrCrossingOutlines) {
    EXPECT_TRUE(PolygonTriangulation::Triangulate({{0, 0}, {1, 1}}).empty());
    EXPECT_TRUE(PolygonTriangulation::Triangulate({{0, 0}, {1, 1}, {2, 2}}).empty());
    // A figure eight whose loops differ in size, so its signed area is not zero.
    EXPECT_TRUE(PolygonTriangulation::Triangulate({{0, 0}, {2, 2}, {2, 0}, {0, 1}}).empty());
}

}  // namespace
