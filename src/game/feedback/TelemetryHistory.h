#pragma once

#include <deque>

namespace game {

// One moment of a ride, as the telemetry graphs plot it.
struct TelemetrySample {
    float time = 0.0f;
    float speedKmh = 0.0f;
    float rpm = 0.0f;
    float map = 0.0f;
    // Degrees.
    float realWheelie = 0.0f;
};

// The samples of the last few seconds, oldest first: a sample more than the
// window older than the newest one drops out.
class TelemetryHistory {
public:
    static constexpr float kDefaultWindow = 10.0f;

    explicit TelemetryHistory(float windowSeconds = kDefaultWindow);

    float window() const { return window_; }
    const std::deque<TelemetrySample>& samples() const { return samples_; }
    bool empty() const { return samples_.empty(); }
    const TelemetrySample& newest() const { return samples_.back(); }
    // Counts every sample added, so a reader sees whether anything changed.
    unsigned long long revision() const { return revision_; }

    // Values that are not numbers are kept as 0; a sample without a usable
    // time is refused. A time earlier than the newest (the clock began again)
    // starts the history afresh.
    void Add(TelemetrySample sample);
    void Clear();

    // The largest value of a channel in the window, at least `floor`.
    float Peak(float TelemetrySample::*channel, float floor) const;

private:
    float window_;
    std::deque<TelemetrySample> samples_;
    unsigned long long revision_ = 0;
};

}  // namespace game
