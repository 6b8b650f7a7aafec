#include "WindowRun.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

using window_testing::AverageColor;
using window_testing::Rgb;
using window_testing::WindowRunOptions;

constexpr int kWidth = 640;
constexpr int kHeight = 360;

// The motorcycle's paint (data/vehicles/bike-street.json "BodyColor", a deep
// blue), lit or in shade; the sky is paler and the asphalt grey.
bool BodyPaint(const Rgb& c) {
    return c.b > 60 && c.b > 2 * c.r && c.b > c.g + 50;
}

// Pixels of the body paint in the box [left, right) x [top, bottom), as
// fractions of the picture from its top-left corner.
int PaintPixels(const engine::Image& image, float left, float top, float right, float bottom) {
    int count = 0;
    for (int y = static_cast<int>(top * kHeight); y < static_cast<int>(bottom * kHeight); ++y) {
        for (int x = static_cast<int>(left * kWidth); x < static_cast<int>(right * kWidth); ++x) {
            if (BodyPaint(AverageColor(image, x, y, 0))) {
                ++count;
            }
        }
    }
    return count;
}

// A ride of a second and a half from the start of the test track, full throttle.
class TestTrackCameraWindow : public window_testing::SceneScreenshotTest<TestTrackCameraWindow> {
public:
    static WindowRunOptions Options() {
        static testing_support::TempFolder folder;
        const std::string script = (folder / "ride.script").string();
        std::ofstream(script) << "0.1 key W down\n";
        return {"test-track",
                90,
                kWidth,
                kHeight,
                {"--vehicle", "motorcycle", "--input-script", script}};
    }
};

// The chase view hangs behind and above the motorcycle and looks a little over
// it: the bike's paint shows below the middle of the picture, about the centre
// line, and nowhere out on the asphalt to either side.
TEST_F(TestTrackCameraWindow, TheMotorcycleRidesInTheLowerMiddleOfThePicture) {
    EXPECT_GT(PaintPixels(picture(), 0.42f, 0.5f, 0.58f, 0.9f), 150);
    EXPECT_EQ(PaintPixels(picture(), 0.0f, 0.5f, 0.3f, 0.7f), 0);
    EXPECT_EQ(PaintPixels(picture(), 0.7f, 0.5f, 1.0f, 0.9f), 0);
    EXPECT_EQ(PaintPixels(picture(), 0.0f, 0.0f, 1.0f, 0.3f), 0) << "the sky is not the paint";
}

}  // namespace
