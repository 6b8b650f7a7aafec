/*
 * Keeps a sliding window of samples in time order. Add cleans a sample, appends it and drops old
 * ones from the front; Clear empties the window, and both raise the revision for readers.
 */
#include "game/feedback/TelemetryHistory.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

void ZeroIfNotANumber(float& value) {
    if (!std::isfinite(value)) {
        value = 0.0f;
    }
}

}  // namespace

// A window that is zero, negative or not finite falls back to the default.
TelemetryHistory::TelemetryHistory(float windowSeconds)
    : window_(std::isfinite(windowSeconds) && windowSeconds > 0.0f ? windowSeconds
                                                                   : kDefaultWindow) {}

void TelemetryHistory::Add(TelemetrySample sample) {
    if (!std::isfinite(sample.time)) {
        engine::Log::Warning("Telemetry graphs: a sample without a time is left out");
        return;
    }
    ZeroIfNotANumber(sample.speedKmh);
    ZeroIfNotANumber(sample.rpm);
    ZeroIfNotANumber(sample.map);
    ZeroIfNotANumber(sample.realWheelie);
    if (!samples_.empty() && sample.time < samples_.back().time) {
        samples_.clear();
    }
    samples_.push_back(sample);
    const float oldest = sample.time - window_;
    // The new sample is never older than the limit, so the loop stops before the deque is empty.
    // With a window of 10 and a newest time of 25, a sample at 15 stays.
    while (samples_.front().time < oldest) {
        samples_.pop_front();
    }
    ++revision_;
}

void TelemetryHistory::Clear() {
    samples_.clear();
    ++revision_;
}

float TelemetryHistory::Peak(float TelemetrySample::*channel, float floor) const {
    float peak = floor;
    for (const TelemetrySample& sample : samples_) {
        peak = std::max(peak, sample.*channel);
    }
    return peak;
}

}  // namespace game
