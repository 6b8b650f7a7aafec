/*
 * Checks where a vehicle is put back and which positions count as inside the world.
 * VehicleRecovery is fed by hand through Track, with made-up positions and step times instead of a
 * driven car, and PlaceToReturnTo is then asked for its choice. The headless world holds the
 * tagged respawn points and the WorldLimits component that the code under test looks up.
 */
#include "game/vehicle/VehicleRecovery.h"
#include "game/vehicle/WorldLimits.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector3;
using game::VehicleRecovery;

constexpr float kStep = 0.02f;

// Repeats Track at one unchanged place until the time is used up, so 0.3 s is about 15 calls of
// 0.02 s.
void Stand(VehicleRecovery& recovery, Vector3 at, float seconds, bool standing = true) {
    for (float t = 0.0f; t < seconds; t += kStep) {
        recovery.Track(at, engine::Quaternions::identity, standing, kStep);
    }
}

void Respawn(Vector3 at) {
    engine::GameObject* point = engine::GameObject::Create("Respawn");
    point->SetTag("Respawn");
    point->transform().SetPosition(at);
}

TEST(VehicleRecovery, ASafePlaceNeedsHalfASecondOnTheWheels) {
    testing_support::HeadlessWorld world;
    VehicleRecovery recovery;
    recovery.SetStart({0, 1, 0}, engine::Quaternions::identity);
    Stand(recovery, {5, 0.4f, 5}, 0.3f);
    EXPECT_FALSE(recovery.HasSafePlace());
    // The time adds up over both calls: 0.3 s is too short, 0.6 s is past the half second.
    Stand(recovery, {5, 0.4f, 5}, 0.3f);
    ASSERT_TRUE(recovery.HasSafePlace());
    EXPECT_EQ(recovery.PlaceToReturnTo({}).position, Vector3(5, 0.4f, 5));
    EXPECT_EQ(recovery.PlaceToReturnTo({}).lift, 0.0f);
}

TEST(VehicleRecovery, AirborneTiltedOrMovedPlacesAreNotSafe) {
    testing_support::HeadlessWorld world;
    VehicleRecovery recovery;
    Stand(recovery, {0, 0.4f, 0}, 1.0f);
    Stand(recovery, {0, 3.0f, 10}, 1.0f, false);
    // A full second in one call, well over the half second needed, so it is the 40 degree tilt or
    // the jump that rejects the place and not a lack of time.
    recovery.Track({0, 0.4f, 20}, engine::Euler(0, 0, 40), true, 1.0f);
    // Teleported: this step's wheels still tell of the old place.
    recovery.Track({0, 0.4f, 80}, engine::Quaternions::identity, true, 1.0f);
    EXPECT_EQ(recovery.PlaceToReturnTo({}).position, Vector3(0, 0.4f, 0));
}

TEST(VehicleRecovery, WithoutASafePlaceTheNearestRespawnThenTheStart) {
    testing_support::HeadlessWorld world;
    VehicleRecovery recovery;
    recovery.SetStart({1, 2, 3}, engine::Quaternions::identity);
    EXPECT_EQ(recovery.PlaceToReturnTo({100, 0, 100}).position, Vector3(1, 2, 3));
    Respawn({0, 0, 0});
    Respawn({90, 0, 90});
    // The point at 90 is about 14 m away and the one at the origin about 141 m, so the nearer wins
    // although it was created later.
    const game::VehiclePlace place = recovery.PlaceToReturnTo({100, 0, 100});
    EXPECT_EQ(place.position, Vector3(90, 0, 90));
    EXPECT_EQ(place.lift, VehicleRecovery::kRespawnLift) << "a spawn point marks the ground";
}

TEST(WorldLimits, FloorAndBoundsOfTheScene) {
    testing_support::HeadlessWorld world;
    // With no component in the world there is no sideways limit, and the floor lies somewhere
    // between -40 and -60.
    EXPECT_TRUE(game::WorldLimits::Contains({1e4f, -40.0f, 1e4f})) << "without limits: the floor";
    EXPECT_FALSE(game::WorldLimits::Contains({0, -60.0f, 0}));
    auto* limits = engine::GameObject::Create("Limits")->AddComponent<game::WorldLimits>();
    limits->FloorHeight = -5.0f;
    limits->HasBounds = true;
    limits->Bounds.SetMinMax({-10, -5, -10}, {10, 50, 10});
    EXPECT_TRUE(game::WorldLimits::Contains({0, 0, 0}));
    EXPECT_FALSE(game::WorldLimits::Contains({0, -6.0f, 0}));
    EXPECT_FALSE(game::WorldLimits::Contains({11, 0, 0}));
    // Comparisons with NaN are false, so the test must be phrased to accept what is inside; one
    // that only rejects what is outside would let NaN through.
    EXPECT_FALSE(game::WorldLimits::Contains({0, std::nanf(""), 0}));
}

}  // namespace
