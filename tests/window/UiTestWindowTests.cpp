/*
 * Clicks a button through an input script, then checks the game's printed click count and the
 * pixels of its last screenshot, once per RunCase. Positions come from the scene's own layout
 * constants in canvas units, and ToPixel turns them into screenshot pixels. Exit status,
 * screenshot and width are asserted before a pixel is read, since the later checks depend on them.
 */
#include "WindowRun.h"

#include "content/scenes/UiTestScene.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

namespace {

using window_testing::AverageColor;
using window_testing::Rgb;
using window_testing::WindowRun;
using window_testing::WindowRunOptions;
using window_testing::WindowRunResult;

constexpr int kWidth = 640;
constexpr int kHeight = 360;
constexpr float kReferenceHeight = 1080.0f;
constexpr int kColorTolerance = 14;

struct Pixel {
    int x;
    int y;
};

// A point in the canvas's reference units as a pixel of the screenshot (rows from the top).
Pixel ToPixel(engine::Vector2 reference) {
    const float scale = static_cast<float>(kHeight) / kReferenceHeight;
    return {static_cast<int>(std::lround(reference.x * scale)),
            kHeight - static_cast<int>(std::lround(reference.y * scale))};
}

// Takes the smallest of the three colour channels, so only pale pixels score high: (255, 40, 40)
// gives 40. There is no bounds check; x and y must lie inside the picture.
int Brightness(const engine::Image& image, int x, int y) {
    const size_t at = (static_cast<size_t>(y) * image.width + x) * engine::Image::kChannels;
    return std::min({image.pixels[at], image.pixels[at + 1], image.pixels[at + 2]});
}

// The name becomes the test's suffix, so it must be unique and made of letters and digits.
struct RunCase {
    const char* name;
    std::vector<std::string> arguments;
};

class UiTestWindowTest : public testing::TestWithParam<RunCase> {};

TEST_P(UiTestWindowTest, DrawsTheButtonAndReadableTextAndTakesScriptedClicks) {
    if (!WindowRun::Available()) {
        GTEST_SKIP() << "xvfb-run is not installed";
    }
    testing_support::TempFolder folder;
    const auto script = folder / "clicks.txt";
    std::ofstream(script) << "0.0 click " << content::ui_test::kButtonPath << "\n"
                          << "0.01 click " << content::ui_test::kButtonPath << "\n";
    WindowRunOptions options;
    options.scene = "ui-test";
    options.frames = 30;
    options.width = kWidth;
    options.height = kHeight;
    options.extraArguments = {"--input-script", script.string()};
    // The case's own arguments follow the script, so both cases play the same clicks.
    options.extraArguments.insert(options.extraArguments.end(), GetParam().arguments.begin(),
                                  GetParam().arguments.end());
    const WindowRunResult run = WindowRun::Run(options);
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    EXPECT_NE(run.output.find("ui-test: button clicked 2 times"), std::string::npos) << run.output;
    ASSERT_TRUE(run.screenshot.has_value()) << run.output;
    const engine::Image& shot = *run.screenshot;
    ASSERT_EQ(shot.width, kWidth);

    // The button's face, away from its label, has the button's colour.
    const engine::Color expected = content::ui_test::kButtonColor;
    // The point lies 0.4 of the width left of the centre, still inside the edge at 0.5. For a
    // width of 300 that is 120 units out, with the edge at 150.
    const engine::Vector2 face = content::ui_test::kButtonCentre -
                                 engine::Vector2(content::ui_test::kButtonSize.x * 0.4f, 0.0f);
    const Pixel onFace = ToPixel(face);
    const Rgb seen = AverageColor(shot, onFace.x, onFace.y, 2);
    EXPECT_NEAR(seen.r, expected.r * 255, kColorTolerance);
    EXPECT_NEAR(seen.g, expected.g * 255, kColorTolerance);
    EXPECT_NEAR(seen.b, expected.b * 255, kColorTolerance);
    // Just outside the button lies the dark panel.
    const Pixel outside =
        ToPixel(face - engine::Vector2(content::ui_test::kButtonSize.x * 0.2f, 0.0f));
    // This point is 0.4 + 0.2 = 0.6 of the width from the centre, a tenth of the width past the
    // button's left edge.
    EXPECT_LT(AverageColor(shot, outside.x, outside.y, 1).r, 80);

    // The title's box holds light strokes on the dark panel: some of its
    // pixels are bright, most are not.
    const Pixel low = ToPixel(content::ui_test::kTitleCentre - content::ui_test::kTitleSize * 0.5f);
    // Adding half the size moves up in canvas units, so this corner has the smaller row number and
    // the loop below runs from high.y to low.y.
    const Pixel high =
        ToPixel(content::ui_test::kTitleCentre + content::ui_test::kTitleSize * 0.5f);
    int bright = 0;
    int total = 0;
    for (int y = high.y; y < low.y; ++y) {
        for (int x = low.x; x < high.x; ++x) {
            bright += Brightness(shot, x, y) > 170 ? 1 : 0;
            ++total;
        }
    }
    // An empty box would make the share below a division by zero.
    ASSERT_GT(total, 0);
    const double share = static_cast<double>(bright) / total;
    EXPECT_GT(share, 0.02) << bright << " of " << total;
    EXPECT_LT(share, 0.4) << bright << " of " << total;
}

INSTANTIATE_TEST_SUITE_P(Runs, UiTestWindowTest,
                         testing::Values(RunCase{"windowed", {}}, RunCase{"mobile", {"--mobile"}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
