// The frame of a ride on the test track; see RideFrameTiming.h for what is
// timed and the counters. Run it under `xvfb-run -a -s "-screen 0 1280x720x24"`.

#include "RideFrameTiming.h"

#include <benchmark/benchmark.h>

namespace {

void TrackFrame(benchmark::State& state) {
    ride_frame::TimeRideFrames(state, "test-track");
}

// Ten seconds of riding at 60 frames per second.
BENCHMARK(TrackFrame)->Iterations(600)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
