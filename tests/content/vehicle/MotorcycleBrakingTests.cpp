#include "MotorcycleTrack.h"

#include "game/vehicle/BikeController.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

namespace content_tests {
namespace {

using engine::KeyCode;
using engine::Mathf;

constexpr float kGravity = 9.81f;
// Below this the bike counts as stopped; held on, the brake key would select reverse.
constexpr float kStoppedSpeed = 0.5f;

// What one full stop did: the worst heading change and roll on the way, and where it ended.
struct Stop {
    bool stopped = false;
    bool crashed = false;
    float distance = 0.0f;
    float headingChange = 0.0f;
    float roll = 0.0f;
};

// Holds the brake key from where the ride is until the bike stops, as a rider does.
Stop BrakeToAStop(MotorcycleTrack& track) {
    game::BikeController& bike = *track.bike;
    Stop stop;
    const engine::Vector3 start = bike.transform().position();
    const float startHeading = bike.transform().eulerAngles().y;
    track.Press(KeyCode::S);
    for (int step = 0; step < 500 && !stop.stopped; ++step) {
        track.Seconds(MotorcycleTrack::kStep);
        const engine::Vector3 angles = bike.transform().eulerAngles();
        stop.headingChange =
            std::max(stop.headingChange, std::abs(Mathf::DeltaAngle(startHeading, angles.y)));
        stop.roll = std::max(stop.roll, std::abs(Mathf::DeltaAngle(0.0f, angles.z)));
        stop.crashed = stop.crashed || bike.Wheelie.InCrash;
        stop.stopped = bike.CurrentSpeed() < kStoppedSpeed;
    }
    track.Release(KeyCode::S);
    stop.distance = engine::Distance(start, bike.transform().position());
    return stop;
}

struct BrakingCase {
    const char* name;
    float entrySpeed;
    float longestStop;
};

void PrintTo(const BrakingCase& c, std::ostream* out) {
    *out << c.name;
}

class MotorcycleBraking : public testing::TestWithParam<BrakingCase> {};

TEST_P(MotorcycleBraking, AFullStopKeepsTheHeadingAndStaysUpright) {
    const BrakingCase& c = GetParam();
    MotorcycleTrack ride;
    ASSERT_NE(ride.bike, nullptr);
    ride.Seconds(0.5);
    ASSERT_TRUE(ride.RideUpTo(c.entrySpeed));
    const float entry = ride.bike->CurrentSpeed();
    const Stop stop = BrakeToAStop(ride);
    ASSERT_TRUE(stop.stopped);
    EXPECT_FALSE(stop.crashed);
    EXPECT_LT(stop.headingChange, 3.0f) << "a hard stop is a straight line, not a swap of ends";
    EXPECT_LT(stop.roll, 5.0f);
    // A street bike stops at well under the grip of its tyres: no more than 1 g...
    EXPECT_GT(stop.distance, entry * entry / (2.0f * kGravity));
    // ...and no less than what a rider expects of it (about 50 m from 100 km/h).
    EXPECT_LT(stop.distance, c.longestStop);
}

INSTANTIATE_TEST_SUITE_P(EntrySpeeds, MotorcycleBraking,
                         testing::Values(BrakingCase{"From17MetresPerSecond", 17.0f, 28.0f},
                                         BrakingCase{"From30MetresPerSecond", 30.0f, 70.0f}),
                         [](const testing::TestParamInfo<BrakingCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace content_tests
