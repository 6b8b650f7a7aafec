/*
 * Rides the motorcycle by touch in the button, tilt, joystick and steering wheel schemes and
 * checks the steering value, the yaw and the speed that result. The short tests send a fixed
 * sequence of touches and read the bike at chosen moments, so the times in a script and the
 * lengths of the Run calls have to be changed together. The lap test closes the loop instead:
 * ButtonRider looks at the bike's pose each frame and decides which buttons to hold.
 */
#include "TouchTrack.h"

#include "game/character/Intermediary.h"
#include "game/control/CarControllerInput.h"
#include "game/control/touch/ControlScheme.h"
#include "game/control/touch/MobileControls.h"
#include "game/vehicle/BikeController.h"
#include "game/vehicle/wheelie/WheelieSetup.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <string>

namespace content_tests {
namespace {

using engine::TouchAction;
using engine::Vector2;

constexpr const char* kThrottle = "VehiclePanel/Throttle";

// Holds the throttle from t = 0 for `seconds`, with finger 0.
std::string Throttle(const TouchTrack& track, double seconds) {
    // The pedal's position is looked up here, so the vehicle panel has to be in place before the
    // script is built.
    const Vector2 pedal = track.CentreOf(kThrottle);
    return TouchTrack::TouchLine(0.0, 0, pedal, "down") +
           TouchTrack::TouchLine(seconds, 0, pedal, "up");
}

float YawChange(float from, float to) {
    // The remainder lies between -180 and 180, so crossing north does not spoil the result: from
    // 350 to 20 is -330, which becomes 30. Positive means a turn to the right.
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
    // The time scale belongs to the engine and not to the track, so it has to go back to 1. The
    // check in between is an EXPECT, which carries on after a failure and lets the restoring line
    // run.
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
    // The lines are grouped by finger and not by time: the pedal's release at 4.0 stands before
    // the steering press at 1.5. The first reading, at 2.0 s, falls inside the steering press; the
    // second, at 3.2 s, comes 0.2 s after its end, with the pedal still down.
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
    // The controls get a few frames to change over before the buttons' positions are looked up.
    track.Run(0.1);
    ASSERT_TRUE(track.Shown("VehiclePanel/LeftRight"));
    const Vector2 left = track.CentreOf("VehiclePanel/LeftRight/Left");
    const Vector2 right = track.CentreOf("VehiclePanel/LeftRight/Right");
    track.Touch(1, left, TouchAction::Down);
    track.Run(0.1);
    EXPECT_EQ(track.Steering(), -1.0f);
    // A second finger on the right button: both held steer straight.
    track.Touch(2, right, TouchAction::Down);
    // Left counts -1 and right +1, so together they give 0. The fingers have separate ids, so
    // lifting the left one leaves the right one's +1 in force.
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
        // Six moves of 20 pixels, from 1.52 s to 1.62 s, end 120 pixels left of the centre. The
        // stick then stays there until 3.2 s, so the reading at 2.0 s sees a steady value.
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

// A device tilt and the steering it must give. The cases pin down that 3 degrees is ignored, that
// 50 degrees either way is full lock and that -27.5 degrees is half lock to the left.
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
    // The scale is linear in degrees and not a sine: 27.5 degrees is sent as about 0.306 g.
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
        // Screen y grows upwards, so an angle falling from 90 to 0 degrees runs clockwise from the
        // top to the right. The ten points lie 10 degrees apart, and the last is reached at 0.45
        // s, before the reading at 0.6 s.
        const float angle = (90.0f - 10.0f * static_cast<float>(i)) * 3.14159265f / 180.0f;
        const Vector2 at = centre + kRadius * Vector2(std::cos(angle), std::sin(angle));
        script += TouchTrack::TouchLine(0.05 * i, 1, at, i == 0 ? "down" : "move");
    }
    track.Play(script);
    track.Run(0.6);
    EXPECT_NEAR(track.Steering(), 0.5f, 0.02f) << "a quarter of the wheel's half turn";
    // The finger lifts exactly where the drag ended, so the release adds no rotation of its own.
    track.Touch(1, centre + Vector2(kRadius, 0), TouchAction::Up);
    track.Run(0.5);
    EXPECT_NEAR(track.Steering(), 0.0f, 1e-3f) << "the released wheel winds back";
}

}  // namespace
}  // namespace content_tests

namespace content_tests {
namespace {

// A rider's thumbs on scheme 2: the pedal keeps a speed and the left and
// right buttons steer towards a point, each press a touch of its own.
class ButtonRider {
public:
    // The three positions are read once, so the buttons must already be laid out and must not move
    // during the ride. The track is held by reference and has to outlive the rider.
    explicit ButtonRider(TouchTrack& track)
        : track_(track),
          pedal_(track.CentreOf(kThrottle)),
          left_(track.CentreOf("VehiclePanel/LeftRight/Left")),
          right_(track.CentreOf("VehiclePanel/LeftRight/Right")) {}

    // One frame towards `target` (x, z) at about `speed` m/s.
    void Towards(Vector2 target, float speed) {
        const engine::Vector3 at = track_.Position();
        const engine::Vector3 forward = track_.motorcycle->transform().forward();
        const float heading = std::atan2(forward.x, forward.z) * engine::Mathf::Rad2Deg;
        // The target's y carries a world z. Both angles are clockwise from +z, so a positive error
        // means the target lies to the right: heading 170 and wanted -170 give 20.
        const float wanted = std::atan2(target.x - at.x, target.y - at.z) * engine::Mathf::Rad2Deg;
        const float error = engine::Mathf::DeltaAngle(heading, wanted);
        // Inside the dead band no button is held, which keeps the rider from switching sides on
        // every small error.
        Steer(error > kDeadBand ? 1 : (error < -kDeadBand ? -1 : 0));
        const float now = track_.motorcycle->CurrentSpeed();
        // Between the two limits the pedal stays as it was. At a wanted 9 m/s it goes down below
        // 8.5 and up above 9.5, so it does not flutter around the target speed.
        Pedal(now < speed - 0.5f ? true : (now > speed + 0.5f ? false : pedalDown_));
        track_.Run(TouchTrack::kFrame);
    }

    void Release() {
        // Letting go of a steering button runs a frame, but none follows the pedal's release; the
        // caller's next Run has to do that.
        Steer(0);
        Pedal(false);
    }

private:
    static constexpr float kDeadBand = 6.0f;
    static constexpr int kPedalFinger = 0;
    static constexpr int kSteerFinger = 1;

    void Steer(int side) {
        // A button already held is left alone, so the finger never goes down twice without a lift
        // between.
        if (side == steering_) {
            return;
        }
        if (steering_ != 0) {
            track_.Touch(kSteerFinger, steering_ > 0 ? right_ : left_, TouchAction::Up);
            // One finger serves both buttons. The frame keeps its lift on one side apart from its
            // press on the other, and it makes such a call to Towards last two frames.
            track_.Run(TouchTrack::kFrame);
        }
        if (side != 0) {
            track_.Touch(kSteerFinger, side > 0 ? right_ : left_, TouchAction::Down);
        }
        steering_ = side;
    }

    void Pedal(bool down) {
        if (down != pedalDown_) {
            track_.Touch(kPedalFinger, pedal_, down ? TouchAction::Down : TouchAction::Up);
            pedalDown_ = down;
        }
    }

    TouchTrack& track_;
    Vector2 pedal_;
    Vector2 left_;
    Vector2 right_;
    // The side held now: -1 left, 1 right, 0 none. It must match the last touch sent, because
    // Steer uses it to choose which button to lift.
    int steering_ = 0;
    bool pedalDown_ = false;
};

// The skid pad: a disc of 31 m radius around (-120, 150).
const Vector2 kPadCentre{-120.0f, 150.0f};
constexpr float kPadRadius = 31.0f;
// Riding at 20 m leaves 11 m for swinging wide before the edge of the pad.
constexpr float kLapRadius = 20.0f;

float AroundThePad(engine::Vector3 at) {
    // Counter-clockwise from +x towards +z, unlike the headings in Towards: the entry point (-100,
    // 150) is at 0 degrees.
    return std::atan2(at.z - kPadCentre.y, at.x - kPadCentre.x) * engine::Mathf::Rad2Deg;
}

float FromThePad(engine::Vector3 at) {
    return std::hypot(at.x - kPadCentre.x, at.z - kPadCentre.y);
}

// Scheme 2's pedal and steering buttons take the bike from the start to the
// skid pad, once round it and to a stop with the brake.
TEST(TouchRide, ThePedalBrakeAndButtonsDriveALapOfTheSkidPad) {
    TouchTrack track(game::ControlScheme::kButtons, false);
    ButtonRider rider(track);
    const Vector2 entry = kPadCentre + Vector2(kLapRadius, 0.0f);
    bool arrived = false;
    // At most 2400 calls, about 40 s of riding, so a bike that gets lost fails the test instead of
    // hanging it.
    for (int frame = 0; frame < 60 * 40 && !arrived; ++frame) {
        rider.Towards(entry, 9.0f);
        const engine::Vector3 at = track.Position();
        arrived = std::hypot(at.x - entry.x, at.z - entry.y) < 4.0f;
    }
    ASSERT_TRUE(arrived) << "reached the pad at " << track.Position().x << ", "
                         << track.Position().z;
    // Round the pad, aiming 40 degrees ahead on a 20 m circle.
    float angle = AroundThePad(track.Position());
    float turned = 0.0f;
    float farthest = 0.0f;
    for (int frame = 0; frame < 60 * 40 && std::fabs(turned) < 360.0f; ++frame) {
        // The aim moves ahead of the bike all the time, so it is never reached. From 0 degrees it
        // lies at about (-104.7, 162.9).
        const float aim = (angle + 40.0f) * engine::Mathf::Deg2Rad;
        rider.Towards(kPadCentre + kLapRadius * Vector2(std::cos(aim), std::sin(aim)), 7.0f);
        const float now = AroundThePad(track.Position());
        // Summing small signed steps counts past the wrap: from 179 to -179 adds 2, not -358. The
        // sum may grow either way, hence the absolute values.
        turned += engine::Mathf::DeltaAngle(angle, now);
        angle = now;
        farthest = std::max(farthest, FromThePad(track.Position()));
    }
    EXPECT_GE(std::fabs(turned), 360.0f) << "a whole lap";
    EXPECT_LT(farthest, kPadRadius) << "on the pad all the way";
    EXPECT_FALSE(track.motorcycle->Wheelie.InCrash);
    rider.Release();
    ASSERT_TRUE(track.Shown("VehiclePanel/BrakePlace0/Brake"));
    const Vector2 brake = track.CentreOf("VehiclePanel/BrakePlace0/Brake/BrakeReverse");
    const float before = track.motorcycle->CurrentSpeed();
    ASSERT_GT(before, 5.0f);
    // Finger 2 is free, as the rider uses 0 and 1.
    track.Touch(2, brake, TouchAction::Down);
    float slowest = before;
    for (int frame = 0; frame < 90; ++frame) {
        track.Run(TouchTrack::kFrame);
        // The lowest speed in the 90 frames is what counts, so picking up speed again later in
        // that time does no harm.
        slowest = std::min(slowest, track.motorcycle->CurrentSpeed());
    }
    EXPECT_LT(slowest, 2.0f) << "the brake all but stops it within 1.5 s";
    track.Touch(2, brake, TouchAction::Up);
}

}  // namespace
}  // namespace content_tests
