#include "WindowRun.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using window_testing::AverageColor;
using window_testing::Rgb;
using window_testing::WindowRun;
using window_testing::WindowRunOptions;

constexpr int kWidth = 640;
constexpr int kHeight = 360;
constexpr float kScale = static_cast<float>(kHeight) / 1080.0f;

// A point of the reference canvas measured from its lower-right corner, in
// screen pixels from the lower-left (as touches are given).
std::string FromLowerRight(float x, float y) {
    std::ostringstream point;
    point << kWidth + x * kScale << " " << y * kScale;
    return point.str();
}

std::string FromLowerLeft(float x, float y) {
    std::ostringstream point;
    point << x * kScale << " " << y * kScale;
    return point.str();
}

// The vehicle's telemetry rows as columns of numbers.
std::vector<std::vector<double>> ReadRows(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    std::vector<std::vector<double>> rows;
    while (std::getline(in, line)) {
        std::vector<double> row;
        std::stringstream fields(line);
        std::string field;
        while (std::getline(fields, field, ',')) {
            row.push_back(std::atof(field.c_str()));
        }
        rows.push_back(row);
    }
    return rows;
}

// A real window (a small phone screen): the input script holds the pedal
// and then the right steering button with two fingers; the bike drives off,
// turns right, and the screenshot shows the held pedal.
TEST(MobileControlsWindow, TouchLinesOfAnInputScriptRideTheMotorcycle) {
    if (!WindowRun::Available()) {
        GTEST_SKIP() << "xvfb-run is not installed; window tests need it (scripts/bootstrap)";
    }
    testing_support::TempFolder folder;
    const std::string script = (folder / "touch.txt").string();
    const std::string pedal = FromLowerRight(-180, 260);
    const std::string right = FromLowerLeft(450, 230);
    std::ofstream(script) << "0.2 touch 0 " << pedal << " down\n"
                          << "1.5 touch 1 " << right << " down\n";
    const std::string telemetry = (folder / "ride.csv").string();
    WindowRunOptions options;
    options.scene = "test-track";
    options.frames = 200;
    options.width = kWidth;
    options.height = kHeight;
    options.extraArguments = {"--mobile", "--control-scheme", "2",      "--input-script",
                              script,     "--telemetry",      telemetry};
    const auto run = WindowRun::Run(options);
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    ASSERT_TRUE(run.screenshot) << run.output;
    const auto rows = ReadRows(telemetry);
    ASSERT_GT(rows.size(), 20u) << run.output;
    constexpr size_t kSpeed = 1;
    constexpr size_t kSteer = 6;
    constexpr size_t kYaw = 12;
    EXPECT_GT(rows.back()[kSpeed], 2.0) << "the touched pedal drives";
    double steered = 0.0;
    for (const auto& row : rows) {
        steered = std::max(steered, row[kSteer]);
    }
    EXPECT_GT(steered, 0.5) << "the right button steers";
    double turned = 0.0;
    for (size_t i = 1; i < rows.size(); ++i) {
        turned += std::remainder(rows[i][kYaw] - rows[i - 1][kYaw], 360.0);
    }
    EXPECT_GT(turned, 10.0) << "turned right";
    // The held pedal: green under the finger, in the lower-right corner.
    const Rgb pedalColour = AverageColor(*run.screenshot, kWidth - static_cast<int>(180 * kScale),
                                         kHeight - static_cast<int>(200 * kScale), 4);
    EXPECT_GT(pedalColour.g, pedalColour.r + 20) << "the pedal is drawn";
    EXPECT_GT(pedalColour.g, pedalColour.b + 20);
}

}  // namespace
