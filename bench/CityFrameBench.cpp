// The frame of a ride through the day city from the garage, along the
// boulevard; see RideFrameTiming.h for what is timed and the counters. Run it
// under `xvfb-run -a -s "-screen 0 1280x720x24"`. Budgets: median 16.7 ms,
// p99 25 ms, main thread 6 ms at the Medium quality level.

#include "RideFrameTiming.h"

#include <benchmark/benchmark.h>

namespace {

// Out of the garage forecourt, a right turn onto the boulevard and full
// throttle north along it, through the tunnel, at up to 150 km/h.
constexpr const char* kBoulevardRide =
    "0.1 key W down\n"
    "1.0 key D down\n"
    "3.3 key D up\n";

void CityFrame(benchmark::State& state) {
    ride_frame::TimeRideFrames(state, "city", kBoulevardRide);
}

// Ten seconds of riding at 60 frames per second.
BENCHMARK(CityFrame)->Iterations(600)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
