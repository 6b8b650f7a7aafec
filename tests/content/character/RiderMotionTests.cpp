#include "RiderTrack.h"

#include "game/character/BzRagdoll.h"
#include "game/character/IKPerson.h"
#include "game/character/InteractionVehicle.h"
#include "game/character/Intermediary.h"
#include "game/character/ThirdPersonController.h"
#include "game/vehicle/BikeController.h"

#include "engine/anim/Animator.h"
#include "engine/anim/HumanBone.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

namespace content_tests {
namespace {

using engine::HumanBone;
using engine::KeyCode;
using engine::Vector3;

constexpr float kOnGrip = 0.03f;
// How long the wheelie key is held to lift the front, and the least angle a held wheelie keeps.
constexpr double kLiftSeconds = 0.9;
constexpr float kFrontUp = 12.0f;

// The hips in the seat's own axes: where the rider sits on the motorcycle.
Vector3 HipsOnSeat(const RiderTrack& track) {
    const engine::Transform& hips = *track.animator->GetBoneTransform(HumanBone::Hips);
    return track.driver->EnterPlayer->InverseTransformPoint(hips.position());
}

// How far the body leans back from level (degrees, positive nose up).
float BodyPitchUp(const RiderTrack& track) {
    const Vector3 forward = track.walker->transform().forward();
    return engine::Mathf::Rad2Deg * std::asin(engine::Mathf::Clamp(forward.y, -1.0f, 1.0f));
}

bool RideUpTo(RiderTrack& track, float speed) {
    track.Hold(KeyCode::W, true);
    const bool reached =
        track.RunUntil([&] { return track.motorcycle->CurrentSpeed() >= speed; }, 10.0);
    track.Hold(KeyCode::W, false);
    return reached;
}

// Lifts the front with the wheelie key, lets it go as the front comes up
// (the way the README says) and holds it with the throttle.
bool HoldAWheelie(RiderTrack& track) {
    const game::WheelieSetup& wheelie = track.motorcycle->Wheelie;
    track.Hold(KeyCode::X, true);
    track.Run(kLiftSeconds);
    track.Hold(KeyCode::X, false);
    track.Hold(KeyCode::W, true);
    track.Run(2.0);
    return wheelie.DebugWheeli >= kFrontUp && wheelie.Stabilization && !wheelie.InCrash;
}

TEST(RiderMotion, InAHeldWheelieTheRiderLeansBackOnTheSeatWithHandsOnTheGrips) {
    RiderTrack track(false);
    ASSERT_NE(track.motorcycle, nullptr);
    track.Run(1.0);
    ASSERT_TRUE(track.Riding());
    const Vector3 seatedHips = HipsOnSeat(track);
    ASSERT_TRUE(RideUpTo(track, 8.0f));
    ASSERT_TRUE(HoldAWheelie(track));
    const game::WheelieSetup& wheelie = track.motorcycle->Wheelie;
    std::printf("[rider] held wheelie: front %.1f deg, body pitched %.1f deg, InputY %.2f\n",
                wheelie.DebugWheeli, BodyPitchUp(track), track.animator->GetFloat("InputY"));
    EXPECT_GE(wheelie.DebugWheeli, 15.0f);
    // The rider rises with the front: pitched back with the motorcycle, not left level above it.
    EXPECT_GT(BodyPitchUp(track), 0.6f * wheelie.DebugWheeli);
    EXPECT_LT(track.animator->GetFloat("InputY"), -0.2f) << "the leaning-back pose blends in";
    EXPECT_LT(engine::Distance(HipsOnSeat(track), seatedHips), 0.15f) << "still on the seat";
    EXPECT_LT(track.BoneToTarget(HumanBone::LeftHand, 0), kOnGrip);
    EXPECT_LT(track.BoneToTarget(HumanBone::RightHand, 2), kOnGrip);
    EXPECT_GT(track.mediator->IKPerson->Isbi, 0.5f * wheelie.Reach)
        << "the arms take the riding reach";

    // Steered, the body leans to the side it turns to.
    for (const auto& [key, sign] : {std::pair{KeyCode::A, -1.0f}, std::pair{KeyCode::D, 1.0f}}) {
        track.Hold(key, true);
        track.Run(0.8);
        const float lean = track.animator->GetFloat("InputX");
        track.Hold(key, false);
        EXPECT_GT(lean * sign, 0.1f) << "steering " << (sign < 0 ? "left" : "right");
        EXPECT_LT(track.BoneToTarget(HumanBone::LeftHand, 0), kOnGrip) << sign;
        EXPECT_LT(track.BoneToTarget(HumanBone::RightHand, 2), kOnGrip) << sign;
    }
    track.Hold(KeyCode::W, false);
}

// Rides up and lifts the front until the wheelie goes too far and throws the rider.
void ThrowTheRider(RiderTrack& track) {
    track.Run(1.0);
    ASSERT_TRUE(track.Riding());
    ASSERT_TRUE(RideUpTo(track, 9.0f));
    track.Hold(KeyCode::X, true);
    const bool crashed = track.RunUntil([&] { return track.motorcycle->Wheelie.InCrash; }, 6.0);
    track.Hold(KeyCode::X, false);
    ASSERT_TRUE(crashed) << "the wheelie went over";
}

TEST(RiderMotion, AWheelieTooFarThrowsTheRiderWhoSlidesGetsUpAndWalks) {
    RiderTrack track(false);
    ASSERT_NE(track.motorcycle, nullptr);
    game::BzRagdoll& fall = *track.walker->GetComponent<game::BzRagdoll>();
    ThrowTheRider(track);
    const double thrownAt = engine::Time::time();
    const Vector3 thrownFrom = track.Position();
    const Vector3 heading = track.motorcycle->transform().forward();
    EXPECT_TRUE(track.RunUntil([&] { return !track.Riding() && fall.Ragdoll; }, 0.5))
        << "thrown off";
    EXPECT_EQ(track.walker->transform().parent(), nullptr);
    EXPECT_FALSE(fall.Move) << "no walking while thrown";
    EXPECT_FALSE(fall.BikeRagdoll) << "no enter button while sliding";
    ASSERT_TRUE(track.RunUntil([&] { return fall.Move; }, 5.0)) << "up again";
    const double slideSeconds = engine::Time::time() - thrownAt;
    const Vector3 slid = track.Position() - thrownFrom;
    std::printf("[rider] thrown to walking: %.2f s, slid %.2f m\n", slideSeconds,
                engine::Magnitude(slid));
    EXPECT_LE(slideSeconds, 3.0);
    EXPECT_GT(engine::Dot(slid, heading), 0.3f) << "slid the way the motorcycle went";
    EXPECT_TRUE(std::isfinite(track.Position().y));
    EXPECT_FALSE(fall.Ragdoll);
    EXPECT_LT(track.Position().y, 0.5f) << "on the ground";

    // Walking now moves the character, not the fallen motorcycle (he walks away from it).
    track.Run(2.0);
    const Vector3 away = track.Position() - track.motorcycle->transform().position();
    track.walker->_orvikTargetYaw =
        engine::EulerAngles(engine::LookRotation({away.x, 0.0f, away.z})).y;
    const Vector3 bikeAt = track.motorcycle->transform().position();
    const int gear = track.motorcycle->CurrentGear();
    const Vector3 walkFrom = track.Position();
    track.Hold(KeyCode::W, true);
    track.Press(KeyCode::LeftShift);
    track.Run(1.5);
    track.Hold(KeyCode::W, false);
    EXPECT_GT(engine::Distance(walkFrom, track.Position()), 1.0f) << "he walks";
    EXPECT_LT(engine::Distance(bikeAt, track.motorcycle->transform().position()), 0.2f);
    EXPECT_EQ(track.motorcycle->CurrentGear(), gear);
}

TEST(RiderMotion, TheSlideWaitsWhileThePauseHoldsTheGame) {
    RiderTrack track(false);
    game::BzRagdoll& fall = *track.walker->GetComponent<game::BzRagdoll>();
    ThrowTheRider(track);
    ASSERT_TRUE(track.RunUntil([&] { return fall.Ragdoll; }, 0.5));
    track.Run(0.1);
    engine::Time::SetTimeScale(0.0f);
    const Vector3 paused = track.Position();
    track.Run(1.0);
    const Vector3 after = track.Position();
    engine::Time::SetTimeScale(1.0f);
    EXPECT_LT(engine::Distance(paused, after), 1e-4f);
    EXPECT_FALSE(fall.Move);
}

TEST(RiderMotion, AFallWhoseClipNeverPlaysStillEndsOnFoot) {
    RiderTrack track(false);
    game::BzRagdoll& fall = *track.walker->GetComponent<game::BzRagdoll>();
    track.Run(1.0);
    ASSERT_TRUE(track.Riding());
    fall.Exit();
    // The clip's trigger is taken back: none of its events will come.
    track.animator->ResetTrigger("Ragdoll-Bike");
    EXPECT_TRUE(
        track.RunUntil([&] { return !track.Riding(); }, game::BzRagdoll::kExitTimeout + 0.3))
        << "off the motorcycle";
    EXPECT_TRUE(track.RunUntil([&] { return fall.Move && !fall.Ragdoll; },
                               game::BzRagdoll::kGetUpTimeout + 0.5))
        << "and walking again";
    EXPECT_TRUE(std::isfinite(track.Position().x) && std::isfinite(track.Position().z));
}

}  // namespace
}  // namespace content_tests
