/*
 * Drives the character on foot with simulated fingers and checks the outcome: which panels show,
 * the direction walked, the camera's yaw, and getting on and off the bike. Each test builds its
 * own TouchTrack with the rider standing, asks it for a control's screen point, sends touches
 * there and runs frames before reading the mediator or the walker. Touches go in as a timed script
 * through Play or one at a time through Touch, and both need a Run afterwards before a result can
 * be read.
 */
#include "TouchTrack.h"

#include "game/character/Intermediary.h"
#include "game/character/ThirdPersonController.h"
#include "game/character/VelmoInputs.h"
#include "game/control/touch/ControlScheme.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace content_tests {
namespace {

using engine::TouchAction;
using engine::Vector2;
using engine::Vector3;

constexpr const char* kMoveZone = "OnFootPanel/Move";

// The character on open ground, facing +z with the camera behind it.
void StandInTheOpen(TouchTrack& track) {
    // With the body and both camera targets at zero, the camera's forward is the world's +z.
    // TouchWalk depends on this, since it compares a heading in world space with one given
    // relative to the camera.
    track.walker->transform().SetPositionAndRotation({20.0f, 0.0f, 40.0f}, engine::Euler(0, 0, 0));
    track.walker->_orvikTargetYaw = 0.0f;
    track.walker->_orvikTargetPitch = 0.0f;
    engine::Physics::SyncTransforms();
    track.Run(0.3);
}

TEST(TouchOnFoot, OnlyTheOnFootPanelShowsWhileWalking) {
    TouchTrack track(game::ControlScheme::kButtons, true);
    track.Run(0.2);
    ASSERT_FALSE(track.mediator->Riding());
    EXPECT_TRUE(track.Shown("OnFootPanel"));
    EXPECT_FALSE(track.Shown("VehiclePanel"));
    EXPECT_FALSE(track.mediator->VelmoInputs->cursorLocked) << "the mouse is a finger";
    EXPECT_FALSE(track.mediator->VelmoInputs->cursorInputForLook);
}

struct WalkCase {
    Vector2 push;   // pixels on the stick
    float heading;  // degrees from the camera's forward, clockwise
};

class TouchWalk : public testing::TestWithParam<WalkCase> {};

TEST_P(TouchWalk, TheStickWalksInEightDirections) {
    TouchTrack track(game::ControlScheme::kButtons, true);
    StandInTheOpen(track);
    const Vector3 start = track.walker->transform().position();
    const Vector2 thumb = track.CentreOf(kMoveZone);
    std::string script = TouchTrack::TouchLine(0.0, 0, thumb, "down");
    // The thumb slides out in four steps, so a push of 60 pixels passes 15, 30 and 45 first. It is
    // then held from 0.08 s until it lifts at 1.5 s.
    for (int i = 1; i <= 4; ++i) {
        script += TouchTrack::TouchLine(0.02 * i, 0, thumb + GetParam().push * (i / 4.0f), "move");
    }
    script += TouchTrack::TouchLine(1.5, 0, thumb + GetParam().push, "up");
    track.Play(script);
    track.Run(1.6);
    const Vector3 moved = track.walker->transform().position() - start;
    const float distance = std::hypot(moved.x, moved.z);
    ASSERT_GT(distance, 1.0f) << "walked";
    // Passing x before z gives 0 along +z and 90 along +x, the clockwise measure WalkCase uses.
    // DeltaAngle takes the short way round, so a walk at -178 is 2 degrees from the expected 180,
    // not 358.
    const float heading = std::atan2(moved.x, moved.z) * engine::Mathf::Rad2Deg;
    EXPECT_LT(std::fabs(engine::Mathf::DeltaAngle(heading, GetParam().heading)), 20.0f)
        << "walked towards " << heading;
    track.Run(0.5);
    EXPECT_EQ(track.mediator->VelmoInputs->move, Vector2(0.0f)) << "letting go stops";
}

INSTANTIATE_TEST_SUITE_P(Directions, TouchWalk,
                         testing::Values(WalkCase{{0, 60}, 0}, WalkCase{{60, 60}, 45},
                                         WalkCase{{60, 0}, 90}, WalkCase{{60, -60}, 135},
                                         WalkCase{{0, -60}, 180}, WalkCase{{-60, -60}, -135},
                                         WalkCase{{-60, 0}, -90}, WalkCase{{-60, 60}, -45}));

TEST(TouchOnFoot, TheLookPadTurnsTheCameraUntilTheFingerRests) {
    TouchTrack track(game::ControlScheme::kButtons, true);
    StandInTheOpen(track);
    const Vector2 pad = track.CentreOf("OnFootPanel/LookPad");
    const float before = track.walker->_orvikTargetYaw;
    track.Touch(1, pad, TouchAction::Down);
    track.Run(TouchTrack::kFrame);
    // Thirty frames of 8 pixels each make a swipe of 240 pixels in half a second.
    for (int i = 1; i <= 30; ++i) {
        track.Touch(1, pad + Vector2(8.0f * i, 0), TouchAction::Move);
        track.Run(TouchTrack::kFrame);
    }
    const float swiped = track.walker->_orvikTargetYaw;
    EXPECT_GT(swiped - before, 10.0f) << "a swipe to the right turns right";
    // The turn gets 0.15 s to die out. After that the yaw must stay exactly equal, although the
    // finger is still down.
    track.Run(0.15);
    const float rested = track.walker->_orvikTargetYaw;
    track.Run(0.5);
    EXPECT_EQ(track.walker->_orvikTargetYaw, rested) << "a resting finger stops the turn";
    track.Touch(1, pad + Vector2(240, 0), TouchAction::Up);
    track.Run(0.1);
}

TEST(TouchOnFoot, TheGetOnButtonMountsAndTheGetOffButtonLeaves) {
    TouchTrack track(game::ControlScheme::kButtons, true);
    track.Run(0.5);
    ASSERT_TRUE(track.mediator->ButtonVehicleShown()) << "standing beside the bike";
    ASSERT_TRUE(track.Shown("EnterExit"));
    // This point serves both presses, so the button has to be in the same place on foot and on the
    // bike.
    const Vector2 button = track.CentreOf("EnterExit");
    track.Touch(2, button, TouchAction::Down);
    track.Run(TouchTrack::kFrame);
    track.Touch(2, button, TouchAction::Up);
    track.Run(6.0);
    ASSERT_TRUE(track.mediator->Riding());
    EXPECT_TRUE(track.Shown("VehiclePanel"));
    EXPECT_FALSE(track.Shown("OnFootPanel"));
    ASSERT_TRUE(track.Shown("EnterExit")) << "at a standstill getting off is offered";
    track.Touch(2, button, TouchAction::Down);
    track.Run(TouchTrack::kFrame);
    track.Touch(2, button, TouchAction::Up);
    track.Run(6.0);
    EXPECT_FALSE(track.mediator->Riding());
    EXPECT_TRUE(track.Shown("OnFootPanel"));
    EXPECT_FALSE(track.Shown("VehiclePanel"));
}

}  // namespace
}  // namespace content_tests
