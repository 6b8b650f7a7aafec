/*
 * Runs the game for 60 scripted frames with a picture asked for every 0.25 s, then checks the
 * names and contents of the files left behind. WindowRun waits for the game to exit, so the folder
 * is listed only when it is complete. The exact list of names is asserted before a picture is
 * opened, so a missing or extra file ends the test there.
 */
#include "WindowRun.h"

#include "engine/store/Images.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace window_testing {
namespace {

// A folder that was never made gives an empty list, so the caller's comparison fails with the
// run's output rather than an exception. The sort is needed because directory_iterator promises no
// order.
std::vector<std::string> PictureNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    if (std::filesystem::is_directory(folder)) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

// A replayed script steps windowed frames by a fixed 1/60 s, so one second of
// frames at a quarter-second interval leaves exactly four pictures.
TEST(ScreenshotEvery, AScriptedRunLeavesOnePicturePerIntervalNamedByTime) {
    if (!WindowRun::Available()) {
        GTEST_SKIP() << "xvfb-run is not installed; window tests need it (scripts/bootstrap)";
    }
    testing_support::TempFolder folder;
    const std::filesystem::path script = folder / "idle.txt";
    // The temporary stream closes at the end of this statement, so the script is on disk before
    // the game starts.
    std::ofstream(script) << "0.0 axis Horizontal 0\n";
    const std::filesystem::path pictures = folder / "shots";

    WindowRunOptions options;
    options.scene = "render-test";
    options.frames = 60;
    options.extraArguments = {"--input-script", script.string(), "--screenshot-every", "0.25",
                              pictures.string()};
    const WindowRunResult run = WindowRun::Run(options);
    ASSERT_EQ(run.exitStatus, 0) << run.output;

    const std::vector<std::string> expected{"0001-0.25s.png", "0002-0.50s.png", "0003-0.75s.png",
                                            "0004-1.00s.png"};
    ASSERT_EQ(PictureNames(pictures), expected) << run.output;
    for (const std::string& name : expected) {
        engine::ReadResult<engine::Image> picture = engine::Images::Load(pictures / name);
        ASSERT_TRUE(picture.Ok()) << name;
        EXPECT_EQ(picture.value.width, options.width) << name;
        EXPECT_GT(LuminanceSpread(picture.value), 100) << name << " is blank";
    }
}

}  // namespace
}  // namespace window_testing
