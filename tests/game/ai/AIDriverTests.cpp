/*
 * Puts AI drivers in cars on a simulated physics rig and checks what they do over time: lapping,
 * parking, backing off a wall, drifting, chasing and boosting. A test creates its rig first, then
 * builds a path out of waypoint objects where it needs one, and adds a car with a driver on it. It
 * then steps the rig and reads the driver's pedals, brakes and progress. Loops count 50 steps to
 * the second, so 50 * 12 means twelve simulated seconds.
 */
#include "../vehicle/VehicleTestRig.h"

#include "game/ai/AIPath.h"
#include "game/ai/AITrigger.h"
#include "game/ai/DriftAIControl.h"
#include "game/ai/PursuitAIControl.h"
#include "game/ai/RaceAIConfigAsset.h"
#include "game/ai/RaceAIControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using engine::Vector3;
using vehicle_tests::VehicleTestRig;

// Points every `spacing` metres round a rounded rectangle of half sizes
// `half` (x, z) and corner radius `radius` about `middle`, clockwise seen from
// above. Even spacing keeps the uniform Catmull-Rom curve from looping.
std::vector<Vector3> RoundedRectangle(Vector3 middle, engine::Vector2 half, float radius, float spacing) {
    // The order matches the angle 90 * corner + degree used below. For half sizes 30 by 50 and
    // radius 15, corner 0 has its centre at (15, 35) and runs from (15, 50) to (30, 35), relative
    // to the middle.
    const Vector3 centres[4] = {{half.x - radius, 0, half.y - radius},
                                {half.x - radius, 0, -(half.y - radius)},
                                {-(half.x - radius), 0, -(half.y - radius)},
                                {-(half.x - radius), 0, half.y - radius}};
    std::vector<Vector3> outline;
    for (int corner = 0; corner < 4; ++corner) {
        // Both ends of each arc are included. The straight sides are not sampled: each is the one
        // long segment from the end of an arc to the start of the next.
        for (int degree = 0; degree <= 90; ++degree) {
            // Measured from +z towards +x.
            const float radians = static_cast<float>(90 * corner + degree) * 3.14159265f / 180.0f;
            outline.push_back(middle + centres[corner] +
                              Vector3(radius * std::sin(radians), 0, radius * std::cos(radians)));
        }
    }
    // Second pass: walks the closed outline and drops a point every spacing metres. The variable
    // carried is the distance walked since the last point, so the spacing runs on across segment
    // borders.
    std::vector<Vector3> points{outline.front()};
    float carried = 0.0f;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vector3 from = outline[i];
        const Vector3 to = outline[(i + 1) % outline.size()];
        const float length = engine::Distance(from, to);
        float at = spacing - carried;
        while (at < length) {
            points.push_back(engine::Lerp(from, to, at / length));
            at += spacing;
        }
        // With spacing 6, carried 2 and a segment of 20, points fall at 4, 10 and 16, at ends as
        // 22, and 20 - 16 = 4 is carried on. A segment too short for a point just adds its length:
        // 0.26 after 2 gives 2.26.
        carried = length - (at - spacing);
    }
    // The walk rarely ends a whole spacing from the start. A last point nearer than half a spacing
    // is dropped, as the closing segment would otherwise be much shorter than the rest.
    if (engine::Distance(points.back(), points.front()) < spacing * 0.5f) {
        points.pop_back();
    }
    return points;
}

// A 60 m by 100 m track on the rig's ground strip.
std::vector<Vector3> Track() {
    return RoundedRectangle({0.0f, 0.0f, 150.0f}, {30.0f, 50.0f}, 15.0f, 6.0f);
}

// Each waypoint is a game object of its own, and the path refers to its transform. All waypoints
// get the same speed limit.
game::AIPath* MakePath(const std::vector<Vector3>& positions, bool looped, float limit) {
    engine::GameObject* object = engine::GameObject::Create("Path");
    auto* path = object->AddComponent<game::AIPath>();
    path->LoopedPath = looped;
    path->AIConfigAsset = std::make_shared<game::RaceAIConfigAsset>();
    std::vector<game::WaypointData> waypoints;
    for (const Vector3& position : positions) {
        engine::GameObject* point = engine::GameObject::Create("Waypoint");
        point->transform().SetPosition(position);
        waypoints.push_back({&point->transform(), 1.0f, 1.0f, limit});
    }
    path->SetWaypoints(std::move(waypoints));
    return path;
}

// Starts the car 0.6 m above the route point and facing along the route. The path has to be
// assigned before the rig steps: a driver without one disables itself, as a test below shows.
template <typename Driver>
Driver* AddDriver(VehicleTestRig& rig, game::AIPath* path, float along) {
    const game::RoutePoint start = path->GetRoutePoint(along);
    vehicle_tests::CarOptions options;
    options.withControl = false;
    options.position = start.Position + Vector3(0, 0.6f, 0);
    game::CarController* car = rig.AddCar(options);
    car->transform().SetRotation(engine::LookRotation(start.Direction));
    auto* driver = car->gameObject()->AddComponent<Driver>();
    driver->AIPath = path;
    return driver;
}

// Seconds per lap of a race driver, from its progress along a looped track.
std::vector<float> LapTimes(int laps) {
    // A fresh rig for each call, so that two runs start from the same state.
    VehicleTestRig rig;
    game::AIPath* path = MakePath(Track(), true, 14.0f);
    auto* driver = AddDriver<game::RaceAIControl>(rig, path, 0.0f);
    std::vector<float> times;
    float lastLapAt = 0.0f;
    int lapsSeen = 0;
    float previousProgress = 0.0f;
    // Allows 40 seconds a lap. A driver that gets stuck ends the loop with too few times, which
    // the caller's size check reports.
    for (int step = 0; step < 50 * 40 * laps && lapsSeen < laps; ++step) {
        rig.Steps(1);
        const float progress = driver->TotalProgress();
        // Total progress must never fall, not even where a lap ends, while ProgressDistance has to
        // stay below one path length.
        EXPECT_GE(progress, previousProgress);
        previousProgress = progress;
        if (driver->CompletedLaps() > lapsSeen) {
            lapsSeen = driver->CompletedLaps();
            const float now = engine::Time::time();
            times.push_back(now - lastLapAt);
            lastLapAt = now;
        }
        EXPECT_LT(driver->ProgressDistance(), path->Length());
    }
    return times;
}

TEST(RaceAIControl, LapsTheTrackInARepeatableTime) {
    const std::vector<float> first = LapTimes(3);
    ASSERT_EQ(first.size(), 3u);
    // The first lap starts from standstill; the flying laps agree closely.
    EXPECT_NEAR(first[2], first[1], 0.05f * first[1]);
    // The track is about 294 m round, 200 m of straights and 94 m of corners, which takes 21 s at
    // the limit of 14 m/s. The bound leaves room for slower corners.
    EXPECT_LT(first[1], 30.0f);
    const std::vector<float> again = LapTimes(3);
    ASSERT_EQ(again.size(), 3u);
    // Far stricter than the 5 percent between laps: the second run has to repeat the first to
    // within float rounding.
    EXPECT_FLOAT_EQ(again[2], first[2]);
}

TEST(RaceAIControl, ParksOnTheHandBrakeAtTheEndOfAnOpenPath) {
    VehicleTestRig rig;
    game::AIPath* path = MakePath({{0, 0, 0}, {0, 0, 20}, {0, 0, 40}}, false, 10.0f);
    auto* driver = AddDriver<game::RaceAIControl>(rig, path, 0.0f);
    // At the limit of 10 m/s the 40 m take at least 4 s, so there is ample time to arrive and
    // stop.
    rig.Seconds(15.0f);
    EXPECT_TRUE(driver->Finished());
    EXPECT_TRUE(driver->HandBrake());
    EXPECT_EQ(driver->Acceleration(), 0.0f);
    EXPECT_EQ(driver->BrakeReverse(), 0.0f);
    EXPECT_EQ(driver->Horizontal(), 0.0f);
}

TEST(RaceAIControl, ReversesOutOfAWallAfterWaiting) {
    VehicleTestRig rig;
    engine::GameObject* wall = engine::GameObject::Create("Wall");
    // Stands across the route, which goes on to z = 100 behind it, so the path keeps leading the
    // driver into the wall.
    wall->transform().SetPosition({0, 1, 12});
    wall->AddComponent<engine::BoxCollider>()->SetSize({20, 2, 1});
    game::AIPath* path = MakePath({{0, 0, 0}, {0, 0, 50}, {0, 0, 100}}, false, 8.0f);
    auto* driver = AddDriver<game::RaceAIControl>(rig, path, 0.0f);
    // Negative means the driver has not reversed yet; it also ends the loop at the first reverse.
    float firstReverseAt = -1.0f;
    for (int step = 0; step < 50 * 12 && firstReverseAt < 0.0f; ++step) {
        rig.Steps(1);
        if (driver->Reverse()) {
            firstReverseAt = engine::Time::time();
            EXPECT_EQ(driver->Acceleration(), 0.0f);
            EXPECT_GT(driver->BrakeReverse(), 0.1f);
        }
    }
    // Fails both when the driver never reversed, leaving -1, and when it reversed without waiting
    // first.
    ASSERT_GT(firstReverseAt, 2.0f);
    rig.Seconds(2.1f);
    EXPECT_FALSE(driver->Reverse());
    EXPECT_LT(driver->transform().position().z, 11.0f);
}

TEST(RaceAIControl, WithoutAnyPathLogsAndDisablesItself) {
    VehicleTestRig rig;
    vehicle_tests::CarOptions options;
    options.withControl = false;
    game::CarController* car = rig.AddCar(options);
    auto* driver = car->gameObject()->AddComponent<game::RaceAIControl>();
    // No path is assigned and none exists in this world, so the driver has nothing to find.
    rig.Steps(2);
    EXPECT_TRUE(rig.world().log().Contains("AIPath not found"));
    EXPECT_FALSE(driver->enabled());
}

TEST(DriftAIControl, DrivesRoundTheTrack) {
    VehicleTestRig rig;
    game::AIPath* path = MakePath(Track(), true, 12.0f);
    auto* driver = AddDriver<game::DriftAIControl>(rig, path, 0.0f);
    driver->AIConfigAsset = std::make_shared<game::DriftAIConfigAsset>();
    driver->AIConfigAsset->AIConfig.MaxSpeed = 12.0f;
    // A lap of about 294 m takes some 25 s at 12 m/s, which leaves 15 s for the start and slow
    // corners.
    rig.Seconds(40.0f);
    EXPECT_GE(driver->CompletedLaps(), 1);
}

// A target driven round the track at a steady pace; the chaser follows.
TEST(PursuitAIControl, IdlesUntilInPursuitThenStaysCloseToItsTarget) {
    VehicleTestRig rig;
    // A long loop like the ring road's.
    const game::AIPath* track =
        MakePath(RoundedRectangle({0.0f, 0.0f, 450.0f}, {40.0f, 250.0f}, 25.0f, 8.0f), true, 14.0f);
    engine::GameObject* target = engine::GameObject::Create("Target");
    auto* body = target->AddComponent<engine::Rigidbody>();
    // The test places the target itself on every step, so forces must not move it.
    body->SetIsKinematic(true);
    float targetDistance = 15.0f;
    target->transform().SetPosition(track->GetRoutePoint(targetDistance).Position);

    vehicle_tests::CarOptions options;
    options.withControl = false;
    options.position = track->GetRoutePoint(0.0f).Position + Vector3(0, 0.6f, 0);
    game::CarController* car = rig.AddCar(options);
    car->transform().SetRotation(engine::LookRotation(track->GetRoutePoint(0.0f).Direction));
    auto* chaser = car->gameObject()->AddComponent<game::PursuitAIControl>();
    chaser->AIConfigAsset = std::make_shared<game::PursuitAIConfigAsset>();
    // Despite its name, TargetRB takes the target's transform.
    chaser->TargetRB = &target->transform();
    rig.Seconds(2.0f);
    EXPECT_TRUE(chaser->HandBrake());
    EXPECT_EQ(chaser->Acceleration(), 0.0f);

    chaser->InPursuit = true;
    // Bounds as the police would set them for a target at 7 m/s.
    constexpr float kTargetSpeed = 7.0f;
    chaser->RealMinSpeed = 3.0f;
    chaser->RealMaxSpeed = 10.0f;
    float farthest = 0.0f;
    // In 80 s the target covers 560 m of a loop of about 1117 m. It is moved before each step, so
    // the chaser reacts to the current position. Distances count only after the first 20 s, once
    // the chaser has had time to close up.
    for (int step = 0; step < 50 * 80; ++step) {
        targetDistance += kTargetSpeed * VehicleTestRig::kFixedStep;
        const game::RoutePoint point = track->GetRoutePoint(targetDistance);
        target->transform().SetPositionAndRotation(point.Position, engine::LookRotation(point.Direction));
        // The target is moved by setting its position, so its velocity has to be given separately.
        body->SetVelocity(point.Direction * kTargetSpeed);
        rig.Steps(1);
        if (step > 50 * 20) {
            farthest = std::max(farthest, engine::Distance(car->transform().position(), point.Position));
        }
    }
    EXPECT_FALSE(chaser->HandBrake());
    EXPECT_LT(farthest, 20.0f);
}

TEST(AITrigger, BoostFollowsTheDrawOfEachEntry) {
    VehicleTestRig rig;
    vehicle_tests::CarOptions options;
    options.withControl = false;
    game::CarController* car = rig.AddCar(options);
    auto* driver = car->gameObject()->AddComponent<game::PursuitAIControl>();
    auto makeTrigger = [](float probability) {
        auto* trigger = engine::GameObject::Create("Trigger")->AddComponent<game::AITrigger>();
        trigger->BoostProbability = probability;
        return trigger;
    };
    game::AITrigger* always = makeTrigger(1.0f);
    game::AITrigger* never = makeTrigger(0.0f);
    driver->SetActiveTrigger(always);
    EXPECT_TRUE(driver->Boost());
    // Entering a second trigger replaces the first and ends its boost.
    driver->SetActiveTrigger(never);
    EXPECT_FALSE(driver->Boost());
    EXPECT_EQ(driver->ActiveTrigger(), never);

    // A fixed seed gives the same draws on every run. For 1000 draws at 0.3 the standard deviation
    // is about 14.5, so 60 either way is some four deviations.
    engine::Random::InitState(7);
    game::AITrigger* sometimes = makeTrigger(0.3f);
    int boosts = 0;
    for (int entry = 0; entry < 1000; ++entry) {
        driver->SetActiveTrigger(sometimes);
        boosts += driver->Boost() ? 1 : 0;
        // Leaving the trigger makes the next pass a new entry with its own draw, and must end the
        // boost as well.
        driver->SetActiveTrigger(nullptr);
        EXPECT_FALSE(driver->Boost());
    }
    EXPECT_NEAR(boosts, 300, 60);
}

}  // namespace
