#include "engine/app/ScreenshotSchedule.h"

#include "engine/render/ScreenCapture.h"

#include <cstdio>
#include <utility>

namespace engine {

ScreenshotSchedule::ScreenshotSchedule(double interval, std::filesystem::path folder)
    : interval_(interval), folder_(std::move(folder)), nextTime_(interval) {}

bool ScreenshotSchedule::AfterFrame(double elapsed) {
    constexpr double kTolerance = 1e-9;
    if (elapsed < nextTime_ - kTolerance) {
        return true;
    }
    // One picture per frame at most: a frame longer than the interval is one moment.
    while (nextTime_ <= elapsed + kTolerance) {
        nextTime_ += interval_;
    }
    ++taken_;
    return ScreenCapture::CaptureScreenshot(FileFor(elapsed));
}

std::filesystem::path ScreenshotSchedule::FileFor(double elapsed) const {
    char name[48];
    std::snprintf(name, sizeof(name), "%04d-%.2fs.png", taken_, elapsed);
    return folder_ / name;
}

}  // namespace engine
