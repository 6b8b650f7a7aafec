#include "RiderModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace content_tests {
namespace {

struct RideCase {
    const char* name;
    float entrySpeed;    // m/s
    double holdSeconds;  // how long the front must stay up after the catch
    float turnDegrees;   // a bend within holdSeconds, + right, - left; 0 rides straight
};

class RiderModelRide : public testing::TestWithParam<RideCase> {};

// A rider who sees the gauge late still catches the wheelie and holds it:
// straight on for half a minute, or round a right-angled bend at full lock.
TEST_P(RiderModelRide, CatchesAndHoldsTheWheelie) {
    const RideCase ride = GetParam();
    RiderModel rider;
    ASSERT_TRUE(rider.RideUpTo(ride.entrySpeed)) << ride.name;
    ASSERT_TRUE(rider.LiftAndCatch()) << ride.name << ": the gauge never reached the zone";
    const int steps = static_cast<int>(std::lround(ride.holdSeconds / MotorcycleTrack::kStep));
    // The hold takes a moment to meet the return that balances it.
    const int settleSteps = static_cast<int>(std::lround(0.6 / MotorcycleTrack::kStep));
    const bool bend = ride.turnDegrees != 0.0f;
    const int steer = ride.turnDegrees > 0.0f ? 1 : -1;
    const auto turned = [&] { return steer * rider.TurnedDegrees(); };
    // Past the bend the track's side barrier is near: the ride ends there.
    int step = 0;
    for (; step < steps && !(bend && turned() >= std::abs(ride.turnDegrees)); ++step) {
        rider.HoldStep(bend && step >= settleSteps ? steer : 0);
        if (step >= settleSteps) {
            ASSERT_TRUE(rider.FrontHeld())
                << ride.name << ": the front came down or the rider fell " << step * 0.02
                << " s after the catch at " << rider.Speed() << " m/s, turned "
                << rider.TurnedDegrees() << " degrees";
        }
    }
    if (bend) {
        EXPECT_GE(turned(), std::abs(ride.turnDegrees)) << ride.name;
        std::printf("%s: turned %.0f degrees in %.1f s, %.0f m/s at the end\n", ride.name,
                    rider.TurnedDegrees(), step * MotorcycleTrack::kStep, rider.Speed());
    }
}

INSTANTIATE_TEST_SUITE_P(Rides, RiderModelRide,
                         testing::Values(RideCase{"Straight10", 10.0f, 30.0, 0.0f},
                                         RideCase{"Straight15", 15.0f, 30.0, 0.0f},
                                         RideCase{"Straight20", 20.0f, 30.0, 0.0f},
                                         RideCase{"RightBend15", 15.0f, 12.0, 90.0f},
                                         RideCase{"LeftBend10", 10.0f, 12.0, -90.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace content_tests
