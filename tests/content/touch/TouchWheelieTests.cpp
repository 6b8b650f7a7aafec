#include "TouchTrack.h"

#include "game/control/CarControllerInput.h"
#include "game/control/touch/ControlScheme.h"
#include "game/vehicle/BikeController.h"
#include "game/vehicle/wheelie/WheelieSetup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace content_tests {
namespace {

using engine::TouchAction;
using engine::Vector2;

constexpr float kEntrySpeed = 12.0f;
// The shown angle at which a rider sees the front come up.
constexpr float kFrontVisiblyUp = 12.0f;
// Let go of the wheelie button here, inside the street bike's catch (17-33 degrees).
constexpr float kCatchAngle = 24.0f;
constexpr float kFrontUp = 5.0f;

void RideUpTo(TouchTrack& track, Vector2 pedal, float speed) {
    track.Run(0.5);
    track.Touch(0, pedal, TouchAction::Down);
    for (int frame = 0; frame < 900 && track.motorcycle->CurrentSpeed() < speed; ++frame) {
        track.Run(TouchTrack::kFrame);
    }
    track.Touch(0, pedal, TouchAction::Up);
    track.Run(TouchTrack::kFrame);
}

// Seconds the front stays up without a break, over `seconds`.
double LongestUp(TouchTrack& track, double seconds, float* highest = nullptr) {
    double up = 0.0;
    double longest = 0.0;
    for (double t = 0.0; t < seconds; t += TouchTrack::kFrame) {
        track.Run(TouchTrack::kFrame);
        const float shown = track.motorcycle->Wheelie.DebugWheeli;
        up = shown > kFrontUp ? up + TouchTrack::kFrame : 0.0;
        longest = std::max(longest, up);
        if (highest != nullptr) {
            *highest = std::max(*highest, shown);
        }
    }
    return longest;
}

// The wheelie button lifts the front; let go of it inside the catch and press
// the pedal, and the pedal holds it until the brake ends it.
TEST(TouchWheelie, TheWheelieButtonAndThePedalHoldAWheelieForFiveSeconds) {
    TouchTrack track(game::ControlScheme::kButtons, false);
    const Vector2 pedal = track.CentreOf("VehiclePanel/Throttle");
    const Vector2 wheelie = track.CentreOf("VehiclePanel/Wheelie/Wheeli");
    const game::WheelieSetup& state = track.motorcycle->Wheelie;
    RideUpTo(track, pedal, kEntrySpeed);
    track.Touch(1, wheelie, TouchAction::Down);
    for (int frame = 0; frame < 300 && state.RealWheelie < kCatchAngle; ++frame) {
        track.Run(TouchTrack::kFrame);
    }
    ASSERT_GE(state.RealWheelie, kCatchAngle);
    track.Touch(1, wheelie, TouchAction::Up);
    track.Run(TouchTrack::kFrame);
    track.Touch(0, pedal, TouchAction::Down);
    EXPECT_GE(LongestUp(track, 6.0), 5.0);
    EXPECT_TRUE(state.Stabilization);
    EXPECT_FALSE(state.InCrash);

    ASSERT_TRUE(track.Shown("VehiclePanel/BrakePlace0/Brake")) << "the rider's foot is on its peg";
    const Vector2 brake = track.CentreOf("VehiclePanel/BrakePlace0/Brake/BrakeReverse");
    track.Touch(0, pedal, TouchAction::Up);
    track.Touch(1, brake, TouchAction::Down);
    track.Run(1.5);
    EXPECT_LT(state.DebugWheeli, 2.0f) << "the brake brings the front down";
    EXPECT_FALSE(state.InCrash);
    track.Touch(1, brake, TouchAction::Up);
}

struct GestureCase {
    const char* name;
    // Where the stick is pushed, in order, each held for `hold` seconds (+1 up, -1 down).
    std::vector<float> pushes;
    double hold;
    bool lifts;
};

class StickWheelie : public testing::TestWithParam<GestureCase> {};

// With the analog stick, pushing it up with the front down and pulling it
// down more than half a second later pops a wheelie.
TEST_P(StickWheelie, PopsOnlyForUpThenDownAfterHalfASecond) {
    TouchTrack track(game::ControlScheme::kAnalogStick, false);
    ASSERT_TRUE(track.Shown("VehiclePanel/Analog"));
    EXPECT_FALSE(track.Shown("VehiclePanel/Wheelie")) << "the stick does the wheelie";
    EXPECT_TRUE(track.motorcycle->Wheelie.WheelieJoystick);
    const Vector2 pedal = track.CentreOf("VehiclePanel/Throttle");
    RideUpTo(track, pedal, kEntrySpeed);
    const Vector2 thumb = track.CentreOf("VehiclePanel/Analog");
    track.Touch(1, thumb, TouchAction::Down);
    track.Run(TouchTrack::kFrame);
    float highest = 0.0f;
    for (float push : GetParam().pushes) {
        track.Touch(1, thumb + Vector2(0, 90.0f * push), TouchAction::Move);
        LongestUp(track, GetParam().hold, &highest);
    }
    track.Touch(1, thumb, TouchAction::Up);
    LongestUp(track, 1.0, &highest);
    if (GetParam().lifts) {
        EXPECT_GT(highest, kFrontVisiblyUp);
    } else {
        EXPECT_LT(highest, 1.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Gestures, StickWheelie,
                         testing::Values(GestureCase{"UpThenDown", {1, -1}, 0.6, true},
                                         GestureCase{"DownOnly", {-1}, 1.2, false},
                                         GestureCase{"UpOnly", {1}, 1.2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace content_tests
