#include "engine/app/ScreenshotSchedule.h"

#include "engine/render/ScreenCapture.h"

#include <algorithm>
#include <cmath>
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
    // One picture per frame at most: a frame longer than the interval is one moment. The next
    // moment is worked out, not stepped to, so an interval of 1e-300 s costs no more.
    const double justAfter = std::nextafter(elapsed + kTolerance, elapsed + 1.0);
    const double next = (std::floor((elapsed + kTolerance) / interval_) + 1.0) * interval_;
    // An interval so short that the count of intervals overflows is due every frame.
    nextTime_ = std::isfinite(next) ? std::max(next, justAfter) : justAfter;
    ++taken_;
    return ScreenCapture::CaptureScreenshot(FileFor(elapsed));
}

std::filesystem::path ScreenshotSchedule::FileFor(double elapsed) const {
    char name[48];
    std::snprintf(name, sizeof(name), "%04d-%.2fs.png", taken_, elapsed);
    return folder_ / name;
}

}  // namespace engine
