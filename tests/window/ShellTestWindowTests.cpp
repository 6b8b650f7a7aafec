/*
 * Runs the shell-test scene once per language with a scripted drag and wheel turn, then judges the
 * result from pixels of the final screenshot. RunIn writes the script, starts the game and keeps
 * each result in a map shared by both tests, so they can run in either order. The parameterised
 * test checks one language's pop-ups and the moved, enlarged control, while the other compares the
 * welcome text between languages. The sampled coordinates hold only for a 640x360 picture.
 */
#include "WindowRun.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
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

// Screen points (rows from the bottom, as the script takes them) at 640x360: the throttle's
// centre, and where it is dropped before the wheel enlarges it by half.
constexpr int kThrottleX = 583;
constexpr int kThrottleY = 63;
constexpr int kDropX = 320;
constexpr int kDropY = 100;
// The enlarged copy is 110 pixels wide; unscaled it would be 73.
constexpr int kScaledHalfWidth = 55;

// Taking the smallest channel means a pixel counts as bright only when red, green and blue are all
// high, so saturated colours stay dark. Rows count from the top, and nothing checks bounds: x and
// y must lie inside the image.
int Brightness(const engine::Image& image, int x, int y) {
    const size_t at = (static_cast<size_t>(y) * image.width + x) * engine::Image::kChannels;
    return std::min({image.pixels[at], image.pixels[at + 1], image.pixels[at + 2]});
}

// The bright strokes of the second pop-up's text line, as a string of 0 and 1.
std::string WelcomeStrokes(const engine::Image& shot) {
    // The box is 260 by 40 pixels, so every string has 10400 characters and two runs compare
    // position by position.
    std::string strokes;
    for (int y = 70; y < 110; ++y) {
        for (int x = 210; x < 470; ++x) {
            strokes += Brightness(shot, x, y) > 170 ? '1' : '0';
        }
    }
    return strokes;
}

bool IsEditableCopy(const Rgb& colour) {
    return colour.b > colour.r + 40;
}

// One run per language with the same scripted drag and wheel turn.
const WindowRunResult& RunIn(const std::string& language) {
    // References into a std::map survive later insertions, so a returned result stays valid while
    // other languages are added. Failed runs are kept too and are not retried.
    static std::map<std::string, WindowRunResult> runs;
    auto found = runs.find(language);
    if (found != runs.end()) {
        return found->second;
    }
    testing_support::TempFolder folder;
    const auto script = folder / "edit.txt";
    // The temporary stream closes at the end of this statement, so the script is fully on disk
    // before the game starts.
    std::ofstream(script) << "0.10 mouse " << kThrottleX << " " << kThrottleY << "\n"
                          << "0.20 key Mouse0 down\n"
                          << "0.30 mouse 450 80\n"
                          << "0.40 mouse " << kDropX << " " << kDropY << "\n"
                          << "0.50 key Mouse0 up\n"
                          << "0.60 scroll 0 5\n";
    WindowRunOptions options;
    options.scene = "shell-test";
    options.frames = 60;
    options.width = kWidth;
    options.height = kHeight;
    options.extraArguments = {"--input-script", script.string(), "--lang", language};
    return runs.emplace(language, WindowRun::Run(options)).first->second;
}

class ShellTestWindow : public testing::TestWithParam<const char*> {};

TEST_P(ShellTestWindow, ShowsThePopUpsAndTheMovedAndScaledControl) {
    if (!WindowRun::Available()) {
        GTEST_SKIP() << "xvfb-run is not installed";
    }
    const WindowRunResult& run = RunIn(GetParam());
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    ASSERT_TRUE(run.screenshot.has_value()) << run.output;
    const engine::Image& shot = *run.screenshot;

    const std::string strokes = WelcomeStrokes(shot);
    const auto bright = std::count(strokes.begin(), strokes.end(), '1');
    EXPECT_GT(bright, 100) << "the welcome line is written on its pop-up";
    EXPECT_LT(AverageColor(shot, 320, 12, 1).r, 40) << "the pop-ups' dark panel";

    // The script counts rows from the bottom and the picture from the top: 360 - 100 = 260.
    const int dropRow = kHeight - kDropY;
    // Samples columns 367 to 371, inside the enlarged edge at 375 but beyond the unscaled one near
    // 356, so a copy that moved without growing fails.
    EXPECT_TRUE(IsEditableCopy(AverageColor(shot, kDropX + kScaledHalfWidth - 6, dropRow, 2)))
        << "the dropped copy, enlarged";
    EXPECT_FALSE(IsEditableCopy(AverageColor(shot, kDropX + kScaledHalfWidth + 12, dropRow, 2)));
    EXPECT_FALSE(IsEditableCopy(AverageColor(shot, kThrottleX, kHeight - kThrottleY, 2)))
        << "the copy left its old place; the live control stays until the layout is loaded";
}

TEST(ShellTestWindow, EachLanguageWritesItsOwnWelcome) {
    if (!WindowRun::Available()) {
        GTEST_SKIP() << "xvfb-run is not installed";
    }
    const std::vector<std::string> languages{"pt-BR", "en-US", "es-ES"};
    std::vector<std::string> strokes;
    for (const std::string& language : languages) {
        const WindowRunResult& run = RunIn(language);
        ASSERT_TRUE(run.screenshot.has_value()) << run.output;
        strokes.push_back(WelcomeStrokes(*run.screenshot));
    }
    // Inequality is not transitive, so all three pairs need their own check.
    EXPECT_NE(strokes[0], strokes[1]);
    EXPECT_NE(strokes[1], strokes[2]);
    EXPECT_NE(strokes[0], strokes[2]);
}

INSTANTIATE_TEST_SUITE_P(Languages, ShellTestWindow, testing::Values("pt-BR", "en-US", "es-ES"),
                         [](const auto& info) {
                             std::string name = info.param;
                             // GoogleTest names cannot contain a hyphen, so "pt-BR" becomes
                             // "pt_BR"; this relies on two-letter language codes.
                             name[2] = '_';
                             return name;
                         });

}  // namespace
