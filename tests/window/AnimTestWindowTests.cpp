#include "WindowRun.h"
#include "content/scenes/AnimTestScene.h"

#include <gtest/gtest.h>

#include <functional>

using engine::Vector3;
using window_testing::AverageColor;
using window_testing::Rgb;

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 360;

namespace scene = content::anim_test_scene;

using window_testing::PixelPosition;

PixelPosition Project(Vector3 world) {
    return window_testing::ProjectToPixel(
        {scene::kCameraPosition, scene::kCameraTarget, scene::kCameraFieldOfView}, kWidth, kHeight,
        world);
}

int CountPixels(const engine::Image& image, PixelPosition around, int radius,
                const std::function<bool(const Rgb&)>& matches) {
    int count = 0;
    for (int y = around.y - radius; y <= around.y + radius; ++y) {
        for (int x = around.x - radius; x <= around.x + radius; ++x) {
            if (x >= 0 && y >= 0 && x < image.width && y < image.height &&
                matches(AverageColor(image, x, y, 0))) {
                ++count;
            }
        }
    }
    return count;
}

bool Reddish(const Rgb& c) {
    return c.r > 90 && c.r > 2 * c.g && c.r > 2 * c.b;
}
bool Skin(const Rgb& c) {
    return c.r > c.g && c.g > c.b && c.r * 10 > c.b * 13;
}
bool Bluish(const Rgb& c) {
    return c.b > 40 && c.b > c.r + 20 && c.b > c.g + 10;
}
bool Greenish(const Rgb& c) {
    return c.g > 60 && c.g > c.r + 30 && c.g > c.b + 15;
}

class AnimTestWindow : public window_testing::SceneScreenshotTest<AnimTestWindow> {
public:
    static window_testing::WindowRunOptions Options() {
        return {"anim-test", 30, kWidth, kHeight, {}};
    }
};

// Chest, face and legs of the walker each show their own colour where the
// standing figure projects (counted over an area: the reaching hand passes in
// front of the chest, a highlight or an eye takes a few pixels of the face),
// and the ground beside it is plain ground.
TEST_F(AnimTestWindow, TheWalkerStandsWhereItProjects) {
    EXPECT_GT(CountPixels(picture(), Project({0.0f, 1.22f, 0.1f}), 10, Reddish), 150);
    EXPECT_GT(CountPixels(picture(), Project({0.0f, 1.63f, 0.1f}), 8, Skin), 150);
    EXPECT_GT(CountPixels(picture(), Project({0.1f, 0.7f, 0.08f}), 4, Bluish), 60);
    const PixelPosition groundPoint = Project({1.6f, 0.0f, 1.6f});
    EXPECT_EQ(CountPixels(picture(), groundPoint, 6, Reddish), 0);
    EXPECT_EQ(CountPixels(picture(), groundPoint, 6, Greenish), 0);
    EXPECT_EQ(CountPixels(picture(), groundPoint, 6, Bluish), 0);
}

// The whole red shirt is there, not a stray pixel: a torso's worth of it.
TEST_F(AnimTestWindow, TheWalkersShirtCoversItsTorso) {
    EXPECT_GT(CountPixels(picture(), Project({0.0f, 1.2f, 0.0f}), 30, Reddish), 400);
}

TEST_F(AnimTestWindow, TheRiderSitsOnTheMotorcycle) {
    const Vector3 seat = scene::kMotorcyclePosition + Vector3{-0.3f, 1.2f, 0.0f};
    EXPECT_GT(CountPixels(picture(), Project(seat), 30, Greenish), 200);
}

}  // namespace
