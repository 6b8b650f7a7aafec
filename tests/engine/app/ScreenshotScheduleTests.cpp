// However short the interval, the schedule does one picture's work per frame at most, and
// works out its next moment instead of stepping to it.
#include "engine/app/ScreenshotSchedule.h"
#include "engine/core/LogCapture.h"
#include "support/HeadlessWorld.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

class TinyInterval : public testing::TestWithParam<double> {};

TEST_P(TinyInterval, TakesOnePicturePerFrameAndReturnsAtOnce) {
    testing_support::HeadlessWorld world;
    testing_support::TempFolder folder;
    engine::LogCapture log;
    engine::ScreenshotSchedule schedule(GetParam(), folder.Path());
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 1; frame <= 60; ++frame) {
        // Headless there is nothing to capture: each picture due fails, and says so.
        schedule.AfterFrame(frame / 60.0);
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(schedule.taken(), 60) << "one picture for each frame, no more";
    EXPECT_LT(seconds, 2.0);
    EXPECT_TRUE(schedule.AfterFrame(1.0)) << "nothing more is due within the same moment";
    EXPECT_EQ(schedule.taken(), 60);
}

INSTANTIATE_TEST_SUITE_P(Intervals, TinyInterval, testing::Values(1e-3, 1e-12, 1e-300, 5e-324));

TEST(ScreenshotSchedule, ALongIntervalWaitsForItsMoment) {
    testing_support::HeadlessWorld world;
    testing_support::TempFolder folder;
    engine::LogCapture log;
    engine::ScreenshotSchedule schedule(0.5, folder.Path());
    EXPECT_TRUE(schedule.AfterFrame(0.25));
    EXPECT_EQ(schedule.taken(), 0);
    schedule.AfterFrame(0.5);
    EXPECT_EQ(schedule.taken(), 1);
    EXPECT_TRUE(schedule.AfterFrame(0.75));
    schedule.AfterFrame(2.2);
    EXPECT_EQ(schedule.taken(), 2) << "a long frame is one moment";
    EXPECT_TRUE(schedule.AfterFrame(2.4));
    EXPECT_EQ(schedule.taken(), 2);
}

}  // namespace
