/*
 * Checks that the rider's fingers work the levers: the left hand opens from the grip and pulls the
 * clutch during a gear change, the right hand does the same for the brake. Both tests read the
 * flex amounts of LocalRotationLerp, where a value near 1 is a hand closed on the grip and a low
 * one is fingers opened, and compare each lever with its rest rotation.
 */
#include "RiderTrack.h"

#include "game/character/LocalRotationLerp.h"
#include "game/vehicle/BikeController.h"

#include "engine/anim/Animator.h"
#include "engine/anim/HumanBone.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

namespace content_tests {
namespace {

using engine::HumanBone;
using engine::KeyCode;

// Gives the turn in degrees between the lever now and its rest pose, without a sign, so a pull in
// either direction counts.
float AngleFromRest(const engine::Transform& lever, engine::Vector3 rest) {
    return engine::Angle(lever.localRotation(), engine::Euler(rest));
}

TEST(RiderHands, AGearChangePullsTheClutchWithTheLeftFingersAndLetsItGo) {
    RiderTrack track(false);
    ASSERT_NE(track.motorcycle, nullptr);
    auto* hands = track.motorcycle->GetComponent<game::LocalRotationLerp>();
    ASSERT_NE(hands, nullptr) << "the street bike has its levers";
    track.Run(1.0);
    ASSERT_EQ(hands->fingersLeft.size(), 2u);
    ASSERT_TRUE(hands->fingersLeft.front().joint.front()) << "the rider's fingers are taken";
    EXPECT_TRUE(track.RunUntil([&] { return hands->LeftflexAmount > 0.95f; }, 2.0))
        << "closed on the grip";
    const int gear = track.motorcycle->CurrentGear();
    track.Hold(KeyCode::W, true);
    // Both extremes start at their resting values, closed and unturned, so only a real movement
    // can change them.
    float mostOpen = 1.0f;
    float mostLeverTurn = 0.0f;
    // The clutch pull is over before the gear count ends the wait, so the predicate also records
    // the extremes each time it is called.
    const bool changed = track.RunUntil(
        [&] {
            mostOpen = std::min(mostOpen, hands->LeftflexAmount);
            mostLeverTurn =
                std::max(mostLeverTurn, AngleFromRest(*hands->EulerAngleLeft, hands->EulerLeft[1]));
            // Waits for at least two gears up: from gear 0 it stops at 2, so more than one change
            // is watched.
            return track.motorcycle->CurrentGear() > gear + 1;
        },
        8.0);
    track.Hold(KeyCode::W, false);
    ASSERT_TRUE(changed) << "the gearbox changed up";
    EXPECT_LT(mostOpen, 0.5f) << "the fingers opened onto the clutch lever";
    EXPECT_GT(mostLeverTurn, 5.0f) << "and pulled it";
    track.Run(1.0);
    EXPECT_GT(hands->LeftflexAmount, 0.9f) << "and closed on the grip again";
}

TEST(RiderHands, BrakingPullsTheBrakeLeverWithTheRightFingers) {
    RiderTrack track(false);
    auto* hands = track.motorcycle->GetComponent<game::LocalRotationLerp>();
    ASSERT_NE(hands, nullptr);
    track.Run(1.0);
    track.Hold(KeyCode::W, true);
    track.Run(2.0);
    track.Hold(KeyCode::W, false);
    EXPECT_GT(hands->RightlexAmount, 0.9f) << "on the throttle, the fingers hold the grip";
    const engine::Transform& finger =
        *track.animator->GetBoneTransform(HumanBone::RightIndexProximal);
    // A copy of the rotation, taken before braking, because finger itself keeps moving with the
    // hand.
    const engine::Quaternion gripping = finger.localRotation();
    track.Hold(KeyCode::S, true);
    track.Run(1.0);
    EXPECT_LT(hands->RightlexAmount, 0.4f);
    EXPECT_GT(AngleFromRest(*hands->EulerAngleRight, hands->EulerRight[1]), 5.0f);
    EXPECT_GT(engine::Angle(gripping, finger.localRotation()), 10.0f) << "the finger straightened";
    track.Hold(KeyCode::S, false);
}

}  // namespace
}  // namespace content_tests
