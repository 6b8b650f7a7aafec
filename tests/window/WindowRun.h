#pragma once

#include "engine/math/Vector.h"
#include "engine/store/Image.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace window_testing {

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
};

// What one run of the game under Xvfb left behind.
struct WindowRunResult {
    int exitStatus = -1;
    // Everything the game printed, standard output and error together.
    std::string output;
    // The screenshot of the last frame, when the game wrote one that decodes.
    std::optional<engine::Image> screenshot;
};

struct WindowRunOptions {
    std::string scene;
    int frames = 10;
    int width = 640;
    int height = 360;
    // Passed on to the game after the standard ones (e.g. "--seed", "7").
    std::vector<std::string> extraArguments;
};

// Runs the built game in a virtual X display (`xvfb-run -a`) with its own data
// folder, for a scene and a number of frames, then reads back the screenshot it
// took at the end.
class WindowRun {
public:
    // False when xvfb-run is not installed; tests then GTEST_SKIP.
    static bool Available();
    static WindowRunResult Run(const WindowRunOptions& options);
};

struct PixelPosition {
    int x = 0;
    int y = 0;
};

// A scene's fixed camera, as its builder places it.
struct SceneCamera {
    engine::Vector3 position;
    engine::Vector3 target;
    float fieldOfView = 60.0f;
};

// Where a world point lands in a width × height screenshot (pixels from the
// top-left), by the engine's own camera maths, so a test checks the drawing
// against the same projection the game uses.
PixelPosition ProjectToPixel(const SceneCamera& camera, int width, int height,
                             engine::Vector3 world);

// The mean colour of the square of side 2 * radius + 1 around (x, y), pixels
// counted from the top-left; parts outside the picture are left out.
Rgb AverageColor(const engine::Image& image, int x, int y, int radius = 2);
// How far apart the brightest and darkest pixel sums are: 0 for a blank picture.
int LuminanceSpread(const engine::Image& image);

// A suite of checks on one screenshot: the game runs once for the whole suite,
// with the options `Suite::Options()` gives, and every test looks at the picture.
template <class Suite>
class SceneScreenshotTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        if (WindowRun::Available()) {
            run_ = WindowRun::Run(Suite::Options());
        }
    }

    void SetUp() override {
        if (!WindowRun::Available()) {
            GTEST_SKIP() << "xvfb-run is not installed; window tests need it (scripts/bootstrap)";
        }
        ASSERT_EQ(run_.exitStatus, 0) << run_.output;
        ASSERT_TRUE(run_.screenshot) << "no screenshot was written:\n" << run_.output;
    }

    const engine::Image& picture() const { return *run_.screenshot; }

    static inline WindowRunResult run_;
};

}  // namespace window_testing
