/*
 * Checks a screenshot of the render-test scene for its size, a red box and the sky. The places to
 * look at come from projecting world points through the scene's own camera constants, so they
 * follow when the camera or the box moves. Colours are held to thresholds and ratios instead of
 * exact values.
 */
#include "WindowRun.h"
#include "content/scenes/RenderTestScene.h"

#include <gtest/gtest.h>

using engine::Vector3;
using window_testing::AverageColor;
using window_testing::Rgb;

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 360;

using window_testing::PixelPosition;

PixelPosition ProjectInRenderTest(Vector3 world) {
    return window_testing::ProjectToPixel(
        {content::render_test::kCameraPosition, content::render_test::kCameraTarget,
         content::render_test::kCameraFieldOfView},
        kWidth, kHeight, world);
}

class RenderTestWindow : public window_testing::SceneScreenshotTest<RenderTestWindow> {
public:
    static window_testing::WindowRunOptions Options() {
        return {"render-test", 12, kWidth, kHeight, {}};
    }
};

TEST_F(RenderTestWindow, CapturesTheWindowAtItsSize) {
    EXPECT_EQ(picture().width, kWidth);
    EXPECT_EQ(picture().height, kHeight);
    // A blank or black capture has no spread of brightness at all.
    EXPECT_GT(window_testing::LuminanceSpread(picture()), 200);
}

TEST_F(RenderTestWindow, TheRedBoxIsRedWhereItProjects) {
    const PixelPosition at = ProjectInRenderTest(content::render_test::kRedBoxPosition);
    // The test stops here if the box projects outside the picture, before a pixel is read there.
    ASSERT_GE(at.x, 0);
    ASSERT_LT(at.x, kWidth);
    ASSERT_GE(at.y, 0);
    ASSERT_LT(at.y, kHeight);
    const Rgb color = AverageColor(picture(), at.x, at.y, 3);
    EXPECT_GT(color.r, 120) << color.r << " " << color.g << " " << color.b;
    // Brightness alone would let white through: a grey of 200 passes the check above but fails 200
    // > 400.
    EXPECT_GT(color.r, 2 * color.g);
    EXPECT_GT(color.r, 2 * color.b);
}

TEST_F(RenderTestWindow, TheSkyAboveTheHorizonIsSkyBlue) {
    const Vector3 eye = content::render_test::kCameraPosition;
    const Vector3 ahead = engine::Normalized(content::render_test::kCameraTarget - eye);
    // Well above the horizon, straight ahead and far beyond every object.
    const PixelPosition at =
        ProjectInRenderTest(eye + ahead * 500.0f + Vector3(0.0f, 200.0f, 0.0f));
    // Row 0 is the top, so a negative y means the point lies above the picture.
    ASSERT_GE(at.y, 0);
    const Rgb color = AverageColor(picture(), at.x, at.y, 3);
    EXPECT_GT(color.b, 150) << color.r << " " << color.g << " " << color.b;
    // The margin over red tells blue from white or grey, whose channels are about equal.
    EXPECT_GT(color.b, color.r + 40);
    EXPECT_GT(color.b, color.g);
}

}  // namespace
