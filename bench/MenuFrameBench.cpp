// The frame of the garage menu at 1280x720: the showroom with its turntables, the menu camera
// gliding between views, the interface; see RideFrameTiming.h for what is timed and the
// counters. Run it under `xvfb-run -a -s "-screen 0 1280x720x24"`. Budget: 60 fps (median
// 16.7 ms) at the Medium quality level.

#include "RideFrameTiming.h"

#include <benchmark/benchmark.h>

namespace {

// A player looking round the showroom: the motorcycles, the next one, the cars, the garage.
constexpr const char* kShowroomVisit =
    "0.5 click menu.view.bikes\n"
    "2.5 click menu.next\n"
    "4.0 click menu.view.cars\n"
    "6.0 click menu.next\n"
    "8.0 click menu.view.garage\n";

void MenuFrame(benchmark::State& state) {
    ride_frame::TimeRideFrames(state, "garage", kShowroomVisit);
}

// Ten seconds of the menu at 60 frames per second.
BENCHMARK(MenuFrame)->Iterations(600)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
