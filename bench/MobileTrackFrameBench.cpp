// The frame of a ride on the test track on the simulated phone (--mobile):
// the same frame as TrackFrameBench with the touch controls shown and driven,
// the pedal held and the steering buttons pressed for the bends. See
// RideFrameTiming.h for what is timed and the counters. Budget (Medium, Xvfb
// and llvmpipe): median within 12 ms, p99 within 16.7 ms, main thread within
// 4 ms. Run it under `xvfb-run -a -s "-screen 0 1280x720x24"`.

#include "RideFrameTiming.h"

#include <benchmark/benchmark.h>

namespace {

// The pedal and the left and right buttons of the default layout at 1280 x 720.
constexpr const char* kTouchRide =
    "0.1 touch 0 1160 173 down\n"
    "3.0 touch 1 113 153 down\n"
    "3.6 touch 1 113 153 up\n"
    "5.0 touch 1 300 153 down\n"
    "5.6 touch 1 300 153 up\n"
    "8.0 touch 1 113 153 down\n"
    "8.4 touch 1 113 153 up\n";

void MobileTrackFrame(benchmark::State& state) {
    ride_frame::TimeRideFrames(state, "test-track", kTouchRide, true);
}

// Ten seconds of riding at 60 frames per second.
BENCHMARK(MobileTrackFrame)->Iterations(600)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
