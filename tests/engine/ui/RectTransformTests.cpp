/*
 * Checks where UI rectangles land on the screen and how the canvas scale is chosen. The tests
 * build a UiTestWorld of a given screen size, set anchors, pivot, position and size or the
 * scaler's options, and then read back corners, scale factors or point conversions. Expected
 * values are in screen pixels with y growing upwards, so the canvas scale is already applied to
 * them. Settings on the canvas scaler are followed by RefreshLayout before anything is read.
 */
#include "UiTestWorld.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiWorld.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace engine;
using ui_testing::UiTestWorld;

// In pixels. The expected values in the table are rounded to three decimals, so the tolerance has
// to stay above that rounding.
constexpr float kTolerance = 0.01f;

// The tables fill these by position, so the order of the fields matters. The size is the anchor
// span plus sizeDelta: stretched across 1920 with -40 gives 1880, from 20 to 1900. When both
// anchors coincide the span is zero and sizeDelta is the size itself.
struct Placement {
    Vector2 anchorMin;
    Vector2 anchorMax;
    Vector2 pivot;
    Vector2 anchoredPosition;
    Vector2 sizeDelta;
};

struct LayoutCase {
    const char* name;
    Vector2 screen;
    Placement placement;
    // The element's screen rectangle in pixels.
    Vector2 expectedMin;
    Vector2 expectedMax;
};

const Placement kCentred{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {200.0f, 100.0f}};
// The pivot is the element's own top-right corner, placed 10 left of and 20 below the screen's
// corner. At 1920x1080 that is (1910, 1060), and subtracting 100x50 gives the lower corner (1810,
// 1010).
const Placement kTopRight{
    {1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}, {-10.0f, -20.0f}, {100.0f, 50.0f}};
const Placement kStretched{
    {0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {-40.0f, -20.0f}};
// The anchors span the full width at the top edge, and the pivot's y of 1 makes the bar hang down
// from there: y from 980 to 1080 on a screen 1080 high.
const Placement kTopBar{{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, 100.0f}};
const Placement kPivotCorner{
    {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {200.0f, 100.0f}};
const Placement kBottomLeft{
    {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {10.0f, 20.0f}, {100.0f, 50.0f}};

// At 1280x720 the height match scales the 1920x1080 layout by 2/3; at
// 2400x1080 the scale is 1 and the canvas is 2400 units wide.
const LayoutCase kLayoutCases[] = {
    {"centred_reference", {1920, 1080}, kCentred, {860, 490}, {1060, 590}},
    {"top_right_reference", {1920, 1080}, kTopRight, {1810, 1010}, {1910, 1060}},
    {"stretched_reference", {1920, 1080}, kStretched, {20, 10}, {1900, 1070}},
    {"top_bar_reference", {1920, 1080}, kTopBar, {0, 980}, {1920, 1080}},
    {"pivot_corner_reference", {1920, 1080}, kPivotCorner, {960, 540}, {1160, 640}},
    {"bottom_left_reference", {1920, 1080}, kBottomLeft, {10, 20}, {110, 70}},
    {"centred_720p", {1280, 720}, kCentred, {573.333f, 326.667f}, {706.667f, 393.333f}},
    {"top_right_720p", {1280, 720}, kTopRight, {1206.667f, 673.333f}, {1273.333f, 706.667f}},
    {"stretched_720p", {1280, 720}, kStretched, {13.333f, 6.667f}, {1266.667f, 713.333f}},
    {"bottom_left_720p", {1280, 720}, kBottomLeft, {6.667f, 13.333f}, {73.333f, 46.667f}},
    {"centred_wide", {2400, 1080}, kCentred, {1100, 490}, {1300, 590}},
    {"top_right_wide", {2400, 1080}, kTopRight, {2290, 1010}, {2390, 1060}},
    {"stretched_wide", {2400, 1080}, kStretched, {20, 10}, {2380, 1070}},
    {"top_bar_wide", {2400, 1080}, kTopBar, {0, 980}, {2400, 1080}},
};

class RectLayoutTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(RectLayoutTest, PlacesTheElementOnTheScreen) {
    const LayoutCase& c = GetParam();
    UiTestWorld ui(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
    // Position and size start at zero because the placement below overwrites them, along with the
    // anchors and pivot.
    GameObject* element = ui.CreateElement("Element", {0, 0}, {0, 0});
    RectTransform& area = ui.RectOf(element);
    area.SetAnchors(c.placement.anchorMin, c.placement.anchorMax);
    area.SetPivot(c.placement.pivot);
    area.SetAnchoredPosition(c.placement.anchoredPosition);
    area.SetSizeDelta(c.placement.sizeDelta);
    UiWorld::Get().RefreshLayout();

    // Corner 0 is the bottom-left and corner 2 the top-right, so these two fix the whole unrotated
    // rectangle.
    const auto corners = area.GetWorldCorners();
    EXPECT_NEAR(corners[0].x, c.expectedMin.x, kTolerance);
    EXPECT_NEAR(corners[0].y, c.expectedMin.y, kTolerance);
    EXPECT_NEAR(corners[2].x, c.expectedMax.x, kTolerance);
    EXPECT_NEAR(corners[2].y, c.expectedMax.y, kTolerance);
    const Vector2 inside = (c.expectedMin + c.expectedMax) * 0.5f;
    EXPECT_TRUE(area.ContainsScreenPoint(inside));
    EXPECT_FALSE(area.ContainsScreenPoint(c.expectedMax + Vector2(1.0f)));
}

INSTANTIATE_TEST_SUITE_P(Table, RectLayoutTest, testing::ValuesIn(kLayoutCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The match blends the two screen ratios as powers: 0 uses the width alone, 1 the height alone. At
// 2400x1080 the ratios are 1.25 and 1, so 0.5 gives sqrt(1.25), about 1.118. A plain average would
// give 1.125, which the tolerance of 1e-4 rejects.
struct ScalerCase {
    Vector2 screen;
    float match;
    float expectedScale;
};

class CanvasScalerTest : public testing::TestWithParam<ScalerCase> {};

TEST_P(CanvasScalerTest, ScalesTheReferenceLayoutToTheScreen) {
    const ScalerCase& c = GetParam();
    UiTestWorld ui(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
    ui.canvas().GetComponent<CanvasScaler>()->matchWidthOrHeight = c.match;
    UiWorld::Get().RefreshLayout();

    EXPECT_NEAR(ui.canvas().scaleFactor(), c.expectedScale, 1e-4f);
    // The canvas always covers the whole screen.
    const Rect canvasArea = ui.canvas().rectTransform()->rect();
    // The canvas rectangle is in layout units, so multiplying by the scale must give the screen
    // size back. At 2400x1080 matched to the width, the scale is 1.25 and the canvas is 1920x864
    // units.
    EXPECT_NEAR(canvasArea.width * c.expectedScale, c.screen.x, kTolerance);
    EXPECT_NEAR(canvasArea.height * c.expectedScale, c.screen.y, kTolerance);
}

INSTANTIATE_TEST_SUITE_P(Table, CanvasScalerTest,
                         testing::Values(ScalerCase{{1920, 1080}, 1.0f, 1.0f},
                                         ScalerCase{{1280, 720}, 1.0f, 720.0f / 1080.0f},
                                         ScalerCase{{2400, 1080}, 1.0f, 1.0f},
                                         ScalerCase{{2400, 1080}, 0.0f, 2400.0f / 1920.0f},
                                         ScalerCase{{2400, 1080}, 0.5f, std::sqrt(1.25f)},
                                         ScalerCase{{3840, 1080}, 0.5f, std::sqrt(2.0f)}));

TEST(CanvasScalerTest, ConstantPixelSizeKeepsTheGamesScaleFactor) {
    // Scaling by screen size would give 2/3 on this screen, so a result of 1.5 can only come from
    // the value set on the scaler.
    UiTestWorld ui(1280, 720);
    auto* scaler = ui.canvas().GetComponent<CanvasScaler>();
    scaler->scaleMode = CanvasScaleMode::ConstantPixelSize;
    scaler->scaleFactor = 1.5f;
    UiWorld::Get().RefreshLayout();
    EXPECT_FLOAT_EQ(ui.canvas().scaleFactor(), 1.5f);
}

TEST(RectTransformTest, ChildLaysOutInsideItsParentWhenTheParentMoves) {
    UiTestWorld ui;
    GameObject* panel = ui.CreateElement("Panel", {100, 100}, {400, 200});
    GameObject* child = ui.CreateElement("Child", {0, 0}, {0, 0}, panel);
    ui.RectOf(child).Stretch();
    // The parent moves after the child was stretched, and the corners are read without a
    // RefreshLayout call, so the child must pick up the move by itself. The 400x200 panel at (300,
    // 50) ends at (700, 250).
    ui.RectOf(panel).SetAnchoredPosition({300, 50});

    const auto corners = ui.RectOf(child).GetWorldCorners();
    EXPECT_NEAR(corners[0].x, 300.0f, kTolerance);
    EXPECT_NEAR(corners[0].y, 50.0f, kTolerance);
    EXPECT_NEAR(corners[2].x, 700.0f, kTolerance);
    EXPECT_NEAR(corners[2].y, 250.0f, kTolerance);
}

TEST(RectTransformTest, RotatedAndScaledElementConvertsPointsAboutItsPivot) {
    UiTestWorld ui;
    GameObject* element = ui.CreateElement("Element", {0, 0}, {200, 40});
    RectTransform& area = ui.RectOf(element);
    area.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    area.SetPivot({0.5f, 0.5f});
    area.SetAnchoredPosition({0, 0});
    // A quarter turn makes the 200x40 bar stand upright around the centre.
    area.SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    // Scaled by 1.5 the bar is 300x60, and upright it reaches 150 above and below the centre and
    // 30 to either side. The probes at 140 and 160, and at 25 and 35, lie just inside and just
    // outside those edges.
    area.SetLocalScale({1.5f, 1.5f, 1.0f});

    const Vector2 centre{960, 540};
    EXPECT_TRUE(area.ContainsScreenPoint(centre + Vector2(0, 140)));
    EXPECT_FALSE(area.ContainsScreenPoint(centre + Vector2(0, 160)));
    EXPECT_TRUE(area.ContainsScreenPoint(centre + Vector2(25, 0)));
    EXPECT_FALSE(area.ContainsScreenPoint(centre + Vector2(35, 0)));

    Vector2 local;
    // Undoing the rotation and scale turns 150 pixels up into 150 / 1.5 = 100 units along the
    // bar's own x axis, its end. The absolute value leaves the direction of the turn open, and the
    // conversion back to the screen then confirms that both directions agree.
    ASSERT_TRUE(area.ScreenPointToLocalPoint(centre + Vector2(0, 150), local));
    EXPECT_NEAR(std::abs(local.x), 100.0f, kTolerance);
    EXPECT_NEAR(local.y, 0.0f, kTolerance);
    const Vector2 back = area.LocalPointToScreenPoint(local);
    EXPECT_NEAR(back.x, centre.x, kTolerance);
    EXPECT_NEAR(back.y, centre.y + 150.0f, kTolerance);
}

}  // namespace
