// The frame of a ride on the test track; see RideFrameTiming.h for what is
// timed and the counters. Run it under `xvfb-run -a -s "-screen 0 1280x720x24"`.

#include "RideFrameTiming.h"

#include <benchmark/benchmark.h>

namespace {

void TrackFrame(benchmark::State& state) {
    ride_frame::TimeRideFrames(state, "test-track");
}

// At dusk with every lamp lit: the headlight on from the start, the hazard
// lights blinking, the brake lamp at each brake, and the tyre, exhaust and
// skid effects of a ride with hard braking in the bends.
constexpr const char* kLampsRide =
    "0.1 key W down\n"
    "0.2 key Z down\n"
    "0.25 key Z up\n"
    "3.0 key A down\n"
    "3.6 key A up\n"
    "4.0 key S down\n"
    "4.8 key S up\n"
    "5.0 key D down\n"
    "5.6 key D up\n"
    "7.0 key S down\n"
    "7.6 key S up\n"
    "8.0 key A down\n"
    "8.4 key A up\n";

void TrackFrameAtDuskAllLamps(benchmark::State& state) {
    ride_frame::TimeRideFrames(state, "test-track-dusk", kLampsRide);
}

// Ten seconds of riding at 60 frames per second.
BENCHMARK(TrackFrame)->Iterations(600)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(TrackFrameAtDuskAllLamps)->Iterations(600)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
