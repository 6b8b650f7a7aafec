/*
 * Puts vehicles into trouble on a simulated track and checks that they come out of it upright, at
 * rest or able to drive on. Each test builds its own MotorcycleTrack, lets the vehicle settle,
 * then places its rigid body directly or holds keys down and advances time with Seconds before
 * reading the result. A pressed key stays held until Release, so tests that measure rest let go of
 * the throttle first. The last test measures braking distance the same way, step by step.
 */
#include "MotorcycleTrack.h"

#include "game/control/CarControllerInput.h"
#include "game/vehicle/BikeController.h"
#include "game/vehicle/CarController.h"
#include "game/vehicle/Wheel.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace content_tests {
namespace {

using engine::KeyCode;
using engine::Vector3;

constexpr double kStep = MotorcycleTrack::kStep;

// A null wheel counts as not standing, just like one off the ground. The dot product with world up
// is the cosine of the tilt, so 0.95 allows a lean of about 18 degrees; a vehicle with grounded
// wheels but a steeper lean fails.
bool StandsOnItsWheels(const game::VehicleController& vehicle) {
    for (const auto& wheel : vehicle.Wheels) {
        if (!wheel || !wheel->IsGrounded()) {
            return false;
        }
    }
    return engine::Dot(vehicle.transform().up(), engine::Vectors::up) > 0.95f;
}

// Heads the vehicle at the high ramp (14 degrees, its top edge 2.9 m up) at `speed`.
void AtTheHighRamp(game::VehicleController& vehicle, float speed) {
    // Position, rotation and both velocities are all overwritten, so nothing of the earlier motion
    // carries into the run-up. The velocity runs along z alone to match the unturned rotation.
    engine::Rigidbody* body = vehicle.RB();
    body->SetPosition({-40.0f, 0.5f, 225.0f});
    body->SetRotation(engine::Quaternions::identity);
    body->SetAngularVelocity(engine::Vectors::zero);
    body->SetVelocity({0.0f, 0.0f, speed});
}

// Full throttle for `seconds`: the distance covered, in metres.
float DriveAway(MotorcycleTrack& track, double seconds) {
    // Measures the straight line between start and end, not the path, so a vehicle that spins in
    // place or circles scores low however fast its wheels turn.
    const Vector3 from = track.player->transform().position();
    track.Press(KeyCode::W);
    track.Seconds(seconds);
    track.Release(KeyCode::W);
    return engine::Distance(from, track.player->transform().position());
}

TEST(TrackRecovery, TheMotorcycleOffTheHighRampAtFortyNeverEndsInTheGround) {
    MotorcycleTrack track;
    ASSERT_NE(track.bike, nullptr);
    track.Seconds(0.3);
    track.Press(KeyCode::W);
    AtTheHighRamp(*track.bike, 40.0f);
    // Starts above any height the ride can reach, so the first sample replaces it. The minimum is
    // taken at every step because a brief dip into the road would be gone again by the end.
    float lowest = 1e9f;
    for (int step = 0; step < 250; ++step) {
        track.Seconds(kStep);
        lowest = std::min(lowest, track.bike->transform().position().y);
    }
    track.Release(KeyCode::W);
    // Its lowest part is its wheel guards, 0.2 m about the axles; lying on
    // its side its frame stays above the road.
    EXPECT_GT(lowest, 0.1f) << "the body never went into the asphalt";
    // With the throttle released, two seconds let the machine come to rest, upright or on its
    // side, before its spin is read.
    track.Seconds(2.0);
    EXPECT_GT(track.bike->transform().position().y, 0.1f);
    EXPECT_LT(engine::Magnitude(track.bike->RB()->angularVelocity()), 0.5f) << "at rest, not spinning";
}

TEST(TrackRecovery, TheCarDroppedOffTheHighRampDrivesAwayAfterwards) {
    MotorcycleTrack track(false, "car");
    ASSERT_NE(track.player, nullptr);
    track.Seconds(0.3);
    track.Press(KeyCode::W);
    AtTheHighRamp(*track.player, 22.0f);
    // Four seconds under throttle cover the jump and the landing, and two more without it let the
    // car settle. The wheel check is an ASSERT because the distance driven afterwards means
    // nothing for a car that is not on its wheels.
    track.Seconds(4.0);
    track.Release(KeyCode::W);
    track.Seconds(2.0);
    ASSERT_TRUE(StandsOnItsWheels(*track.player)) << "landed on its wheels, rays on the road";
    EXPECT_GT(DriveAway(track, 3.0), 10.0f);
}

TEST(TrackRecovery, TheCarResetDrivesAwayAfterwards) {
    MotorcycleTrack track(false, "car");
    ASSERT_NE(track.player, nullptr);
    track.Seconds(1.0);
    track.Tap(KeyCode::R);
    track.Seconds(2.0);
    ASSERT_TRUE(StandsOnItsWheels(*track.player));
    EXPECT_LT(track.player->CurrentSpeed(), 0.3f) << "standing still once down";
    EXPECT_GT(DriveAway(track, 3.0), 10.0f);
}

TEST(TrackRecovery, AMotorcycleBelowTheFloorIsBackOnTheGroundWithinASecond) {
    MotorcycleTrack track;
    ASSERT_NE(track.bike, nullptr);
    ASSERT_TRUE(track.RideUpTo(10.0f));
    track.Seconds(1.0);
    const Vector3 before = track.bike->transform().position();
    // Keeps x and z and changes only the height, so the distance checked below comes from where
    // recovery puts the bike. The downward speed must be gone too, or it would not be standing a
    // second later.
    track.bike->RB()->SetPosition({before.x, -30.0f, before.z});
    track.bike->RB()->SetVelocity({0.0f, -20.0f, 0.0f});
    track.Seconds(1.0);
    EXPECT_TRUE(StandsOnItsWheels(*track.bike));
    EXPECT_NEAR(track.bike->transform().position().y, before.y, 0.2f);
    EXPECT_LT(engine::Distance(track.bike->transform().position(), before), 25.0f)
        << "put back where it last stood safely";
}

TEST(TrackRecovery, ResetWithNoGroundBelowPutsTheMotorcycleBackOnTheTrack) {
    MotorcycleTrack track;
    ASSERT_NE(track.bike, nullptr);
    track.Seconds(1.0);
    // Beyond the barrier, above nothing: lifted where it is, it would fall again.
    track.bike->RB()->SetPosition({170.0f, 5.0f, 500.0f});
    // A short fall from the new place before R is tapped, so the reset starts from a bike already
    // in the air at x = 170, outside the barriers at 150.
    track.Seconds(0.1);
    track.Tap(KeyCode::R);
    track.Seconds(1.0);
    EXPECT_TRUE(StandsOnItsWheels(*track.bike));
    EXPECT_LT(std::abs(track.bike->transform().position().x), 150.0f) << "back inside the barriers";
}

TEST(TrackRecovery, RestoreTakesTheMotorcycleBackToWhereItLastStoodSafely) {
    MotorcycleTrack track;
    ASSERT_NE(track.bike, nullptr);
    track.Seconds(1.0);
    const Vector3 safe = track.bike->transform().position();
    // Knocked over far away.
    track.bike->RB()->SetPosition({-60.0f, 0.6f, 600.0f});
    // Lays the bike on its side. If half a second in this pose counted as standing safely, the
    // restore would bring it back here, hundreds of metres from `safe`, and the 0.5 m check would
    // fail.
    track.bike->RB()->SetRotation(engine::Euler(0, 0, 90));
    track.Seconds(0.5);
    track.Tap(KeyCode::F2);
    track.Seconds(0.5);
    EXPECT_TRUE(StandsOnItsWheels(*track.bike));
    EXPECT_LT(engine::Distance(track.bike->transform().position(), safe), 0.5f);
}

TEST(TrackRecovery, AVehicleLeftForTheNextCarHoldsItselfWithItsEngineOff) {
    MotorcycleTrack track;
    ASSERT_NE(track.bike, nullptr);
    // Taken before the key is tapped, so the later checks stay on the abandoned bike whichever
    // vehicle the player drives next.
    game::BikeController* left = track.bike;
    ASSERT_TRUE(track.RideUpTo(15.0f));
    track.Tap(game::CarControllerInput::kNextCarKey);
    ASSERT_NE(left->IsPlayerVehicle(), true) << "the player moved on";
    track.Seconds(6.0);
    EXPECT_FALSE(left->EngineIsOn());
    EXPECT_LT(left->CurrentSpeed(), 0.3f) << "the hand brake holds it";
    // Catches a slow creep that the speed check lets through: at just under 0.3 m/s the bike would
    // move almost 0.6 m in two seconds, well over the 0.1 m allowed.
    const Vector3 at = left->transform().position();
    track.Seconds(2.0);
    EXPECT_LT(engine::Distance(at, left->transform().position()), 0.1f);
}

TEST(TrackRecovery, OnTheMotorcycleNPushesTheFrontDownAndKeepsTheVehicle) {
    MotorcycleTrack track;
    ASSERT_NE(track.bike, nullptr);
    track.Seconds(0.5);
    track.Press(KeyCode::N);
    track.Seconds(0.2);
    EXPECT_TRUE(track.bike->KZ);
    EXPECT_TRUE(track.bike->IsPlayerVehicle()) << "N is not the next-car key";
    track.Release(KeyCode::N);
    track.Seconds(0.1);
    EXPECT_FALSE(track.bike->KZ);
}

}  // namespace
}  // namespace content_tests

namespace content_tests {
namespace {

// A small hatchback with ABS stops from 100 km/h in under 42 m; the brakes
// still bite progressively (their ramp), so the distance counts from the pedal.
TEST(TrackBrakes, TheCarStopsFromAHundredWithinFortyTwoMetres) {
    MotorcycleTrack track(false, "car");
    ASSERT_NE(track.player, nullptr);
    track.Seconds(0.3);
    // 100 km/h is 27.8 m/s; stopping from there within 42 m takes a mean deceleration of about 9.2
    // m/s².
    ASSERT_TRUE(track.RideUpTo(100.0f / 3.6f));
    const Vector3 from = track.player->transform().position();
    track.Press(KeyCode::S);
    // Ends as soon as the car has all but stopped, because S held on a standing car backs it up
    // and would spoil the distance. The cap of 400 steps keeps a car that never stops from hanging
    // the test; the speed check below then fails.
    for (int step = 0; step < 400 && track.player->CurrentSpeed() > 0.3f; ++step) {
        track.Seconds(kStep);
    }
    track.Release(KeyCode::S);
    const float distance = engine::Distance(from, track.player->transform().position());
    std::printf("car 100-0 km/h: %.1f m\n", distance);
    EXPECT_LT(track.player->CurrentSpeed(), 0.3f);
    EXPECT_LE(distance, 42.0f);
    EXPECT_LT(std::abs(track.player->transform().position().x - from.x), 1.5f) << "straight";
}

}  // namespace
}  // namespace content_tests
