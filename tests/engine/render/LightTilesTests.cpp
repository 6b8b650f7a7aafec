#include "RenderFixtures.h"
#include "engine/render/LightTiles.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using engine::LightTiles;
using engine::Vector3;

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// Tiles of a camera at the origin looking along +z with 60 degrees of view.
LightTiles TilesFor(const std::vector<LightTiles::Reach>& lights) {
    testing_support::HeadlessWorld world;
    engine::Camera* camera = render_testing::AddCamera(Vector3(0.0f), engine::Vectors::forward);
    LightTiles tiles;
    tiles.Build(camera->viewProjectionMatrix(), kWidth, kHeight, lights);
    return tiles;
}

struct Coverage {
    int tiles = 0;
    int leftmostColumn = 1 << 20;
    int rightmostColumn = -1;
};

Coverage CoverageOf(const LightTiles& tiles, int light) {
    Coverage coverage;
    for (int row = 0; row < tiles.rows(); ++row) {
        for (int column = 0; column < tiles.columns(); ++column) {
            for (int slot = 0; slot < tiles.LightCount(column, row); ++slot) {
                if (tiles.LightAt(column, row, slot) == light) {
                    ++coverage.tiles;
                    coverage.leftmostColumn = std::min(coverage.leftmostColumn, column);
                    coverage.rightmostColumn = std::max(coverage.rightmostColumn, column);
                }
            }
        }
    }
    return coverage;
}

TEST(LightTiles, TheGridCoversThePictureInWholeTiles) {
    const LightTiles tiles = TilesFor({});
    EXPECT_EQ(tiles.columns(), 40);
    EXPECT_EQ(tiles.rows(), 23);  // 720 / 32 = 22.5: the top row is cut short
    EXPECT_EQ(tiles.masks().size(), 40u * 23u);
    EXPECT_EQ(tiles.LightCount(0, 0), 0);
    EXPECT_EQ(tiles.LightCount(40, 0), 0);
    EXPECT_EQ(tiles.LightAt(0, 0, 0), -1);
}

struct ReachCase {
    const char* name;
    LightTiles::Reach light;
    int minimumTiles;
    int maximumTiles;
    int leftmostColumn;
    int rightmostColumn;
};

class LightReach : public testing::TestWithParam<ReachCase> {};

TEST_P(LightReach, LandsOnTheTilesItsSphereCanTouch) {
    const ReachCase& c = GetParam();
    const Coverage coverage = CoverageOf(TilesFor({c.light}), 0);
    EXPECT_GE(coverage.tiles, c.minimumTiles);
    EXPECT_LE(coverage.tiles, c.maximumTiles);
    if (c.minimumTiles > 0) {
        EXPECT_GE(coverage.leftmostColumn, c.leftmostColumn);
        EXPECT_LE(coverage.rightmostColumn, c.rightmostColumn);
    }
}

constexpr int kAllTiles = 40 * 23;

INSTANTIATE_TEST_SUITE_P(
    Cases, LightReach,
    testing::Values(
        // 8 m left of the axis at 20 m: well inside the left half of the picture.
        ReachCase{"AheadOnTheLeft", {{-8.0f, 0.0f, 20.0f}, 2.0f}, 4, kAllTiles / 4, 0, 19},
        ReachCase{"AheadOnTheRight", {{8.0f, 0.0f, 20.0f}, 2.0f}, 4, kAllTiles / 4, 20, 39},
        // Its projected disc spans 577 to 703 pixels across and 297 to 423 up:
        // exactly the tiles under that rectangle, not those of a box around it.
        ReachCase{"StraightAhead", {{0.0f, 0.0f, 20.0f}, 2.0f}, 20, 20, 18, 21},
        ReachCase{"BehindTheCamera", {{0.0f, 0.0f, -20.0f}, 2.0f}, 0, 0, 0, 0},
        ReachCase{"FarOffToTheSide", {{60.0f, 0.0f, 10.0f}, 5.0f}, 0, 0, 0, 0},
        ReachCase{"AroundTheEye", {{0.0f, 0.0f, 1.0f}, 5.0f}, kAllTiles, kAllTiles, 0, 39},
        ReachCase{
            "CrossingThePlaneOfTheEye", {{6.0f, 0.0f, 0.5f}, 1.0f}, kAllTiles, kAllTiles, 0, 39}),
    [](const testing::TestParamInfo<ReachCase>& info) { return info.param.name; });

TEST(LightTiles, ATileListsItsLightsInIndexOrderUpToTheMaximum) {
    std::vector<LightTiles::Reach> lights;
    lights.push_back({{-8.0f, 0.0f, 20.0f}, 2.0f});  // left only
    for (int i = 0; i < LightTiles::kMaxLights + 3; ++i) {
        lights.push_back({{0.0f, 0.0f, 1.0f}, 5.0f});  // everywhere
    }
    const LightTiles tiles = TilesFor(lights);
    // The left light's tiles hold it first and then all but one of the others.
    const Coverage left = CoverageOf(tiles, 0);
    ASSERT_GT(left.tiles, 0);
    const int column = left.leftmostColumn;
    int row = 0;
    while (row < tiles.rows() && tiles.LightAt(column, row, 0) != 0) {
        ++row;
    }
    ASSERT_LT(row, tiles.rows());
    ASSERT_EQ(tiles.LightCount(column, row), LightTiles::kMaxLights);
    for (int slot = 0; slot < LightTiles::kMaxLights; ++slot) {
        EXPECT_EQ(tiles.LightAt(column, row, slot), slot);
    }
    // A tile on the right holds only the everywhere-lights that fit.
    EXPECT_EQ(tiles.LightCount(39, 11), LightTiles::kMaxLights - 1);
    EXPECT_EQ(tiles.LightAt(39, 11, 0), 1);
    // The uploaded mask of that tile: every light but the left one, none past the maximum.
    EXPECT_EQ(tiles.masks()[11 * 40 + 39], 0xFFFEu);
    EXPECT_EQ(tiles.masks()[static_cast<size_t>(row) * 40 + static_cast<size_t>(column)], 0xFFFFu);
}

}  // namespace
