#include "TouchTrack.h"

#include "game/character/Intermediary.h"
#include "game/control/CarControllerInput.h"
#include "game/control/touch/ControlScheme.h"
#include "game/control/touch/MobileControls.h"
#include "game/vehicle/BikeController.h"
#include "game/vehicle/wheelie/WheelieSetup.h"

#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <cmath>
#include <string>

namespace content_tests {
namespace {

using engine::TouchAction;
using engine::Vector2;

constexpr const char* kThrottle = "VehiclePanel/Throttle";

// Holds the throttle from t = 0 for `seconds`, with finger 0.
std::string Throttle(const TouchTrack& track, double seconds) {
    const Vector2 pedal = track.CentreOf(kThrottle);
    return TouchTrack::TouchLine(0.0, 0, pedal, "down") +
           TouchTrack::TouchLine(seconds, 0, pedal, "up");
}

float YawChange(float from, float to) {
    return std::remainder(to - from, 360.0f);
}

TEST(TouchRide, OnlyTheVehiclePanelShowsWhileRiding) {
    TouchTrack track(game::ControlScheme::kButtons, false);
    ASSERT_TRUE(track.mediator->Riding());
    EXPECT_TRUE(track.Shown("VehiclePanel"));
    EXPECT_FALSE(track.Shown("OnFootPanel"));
    EXPECT_TRUE(track.Shown("VehiclePanel/LeftRight"));
    EXPECT_FALSE(track.Shown("VehiclePanel/JoystickVehicle"));
    EXPECT_FALSE(track.Shown("VehiclePanel/Manual")) << "never on a motorcycle";
    EXPECT_TRUE(track.Shown("VehiclePanel/Wheelie"));
    engine::Time::SetTimeScale(0.0f);
    track.Run(0.1);
    EXPECT_FALSE(track.Shown("VehiclePanel")) << "paused";
    engine::Time::SetTimeScale(1.0f);
    track.Run(0.1);
    EXPECT_TRUE(track.Shown("VehiclePanel"));
}

TEST(TouchRide, ThePedalAndTheButtonsSteerTheBike) {
    TouchTrack track(game::ControlScheme::kButtons, false);
    const float startYaw = track.Yaw();
    const Vector2 right = track.CentreOf("VehiclePanel/LeftRight/Right");
    track.Play(Throttle(track, 4.0) + TouchTrack::TouchLine(1.5, 1, right, "down") +
               TouchTrack::TouchLine(3.0, 1, right, "up"));
    track.Run(2.0);
    EXPECT_EQ(track.Steering(), 1.0f);
    EXPECT_GT(track.motorcycle->CurrentSpeed(), 3.0f) << "the pedal drives";
    track.Run(1.2);
    EXPECT_EQ(track.Steering(), 0.0f) << "lifting the finger centres the steering";
    EXPECT_GT(YawChange(startYaw, track.Yaw()), 15.0f) << "turned right";
}

// Created in scheme 3 (no buttons) and switched to the buttons: both work.
TEST(TouchRide, TheLeftButtonWorksAfterASwitchToButtons) {
    TouchTrack track(game::ControlScheme::kTilt, false);
    EXPECT_FALSE(track.Shown("VehiclePanel/LeftRight"));
    ASSERT_TRUE(game::ControlScheme::Set(game::ControlScheme::kButtons));
    track.Run(0.1);
    ASSERT_TRUE(track.Shown("VehiclePanel/LeftRight"));
    const Vector2 left = track.CentreOf("VehiclePanel/LeftRight/Left");
    const Vector2 right = track.CentreOf("VehiclePanel/LeftRight/Right");
    track.Touch(1, left, TouchAction::Down);
    track.Run(0.1);
    EXPECT_EQ(track.Steering(), -1.0f);
    // A second finger on the right button: both held steer straight.
    track.Touch(2, right, TouchAction::Down);
    track.Run(0.1);
    EXPECT_EQ(track.Steering(), 0.0f);
    track.Touch(1, left, TouchAction::Up);
    track.Run(0.1);
    EXPECT_EQ(track.Steering(), 1.0f);
    track.Touch(2, right, TouchAction::Up);
    track.Run(0.1);
    EXPECT_EQ(track.Steering(), 0.0f);
}

TEST(TouchRide, TheJoystickSteers) {
    TouchTrack track(game::ControlScheme::kJoystick, false);
    ASSERT_TRUE(track.Shown("VehiclePanel/JoystickVehicle"));
    const Vector2 stick = track.CentreOf("VehiclePanel/JoystickVehicle");
    const float startYaw = track.Yaw();
    std::string script = Throttle(track, 4.0) + TouchTrack::TouchLine(1.5, 1, stick, "down");
    // Pushed left by a third of the area's width: reads -0.83.
    for (int i = 1; i <= 6; ++i) {
        script += TouchTrack::TouchLine(1.5 + 0.02 * i, 1, stick - Vector2(20.0f * i, 0), "move");
    }
    script += TouchTrack::TouchLine(3.2, 1, stick - Vector2(120, 0), "up");
    track.Play(script);
    track.Run(2.0);
    EXPECT_NEAR(track.Steering(), -120.0f / 360.0f * 2.5f, 0.02f);
    track.Run(1.5);
    EXPECT_EQ(track.Steering(), 0.0f);
    EXPECT_LT(YawChange(startYaw, track.Yaw()), -15.0f) << "turned left";
}

struct TiltCase {
    float degrees;
    float steering;
};

class TouchTilt : public testing::TestWithParam<TiltCase> {};

TEST_P(TouchTilt, SteersByTheDeviceTilt) {
    TouchTrack track(game::ControlScheme::kTilt, false);
    EXPECT_FALSE(track.Shown("VehiclePanel/LeftRight"));
    EXPECT_FALSE(track.Shown("VehiclePanel/SteeringWheel"));
    // The phone's sideways gravity, in g, that reads `degrees` of tilt.
    const float sideways = GetParam().degrees / 90.0f;
    track.Play(fmt::format("0 tilt {} 0 -0.9\n", sideways));
    track.Run(0.5);
    EXPECT_NEAR(track.Steering(), GetParam().steering, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cases, TouchTilt,
                         testing::Values(TiltCase{3, 0}, TiltCase{50, 1}, TiltCase{-50, -1},
                                         TiltCase{-27.5f, -0.5f}));

TEST(TouchRide, DraggingTheWheelSteers) {
    TouchTrack track(game::ControlScheme::kSteeringWheel, false);
    ASSERT_TRUE(track.Shown("VehiclePanel/SteeringWheel"));
    const Vector2 centre = track.CentreOf("VehiclePanel/SteeringWheel");
    // From the wheel's top a quarter turn clockwise, to its right.
    std::string script;
    constexpr float kRadius = 100.0f;
    for (int i = 0; i <= 9; ++i) {
        const float angle = (90.0f - 10.0f * static_cast<float>(i)) * 3.14159265f / 180.0f;
        const Vector2 at = centre + kRadius * Vector2(std::cos(angle), std::sin(angle));
        script += TouchTrack::TouchLine(0.05 * i, 1, at, i == 0 ? "down" : "move");
    }
    track.Play(script);
    track.Run(0.6);
    EXPECT_NEAR(track.Steering(), 0.5f, 0.02f) << "a quarter of the wheel's half turn";
    track.Touch(1, centre + Vector2(kRadius, 0), TouchAction::Up);
    track.Run(0.5);
    EXPECT_NEAR(track.Steering(), 0.0f, 1e-3f) << "the released wheel winds back";
}

}  // namespace
}  // namespace content_tests
