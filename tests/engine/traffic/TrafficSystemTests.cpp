/*
 * Exercises lane sampling, junction crossings and holding, the waking and sleeping of pooled
 * vehicles around an observer, and the search for a leader along a route. Each TrafficSystem test
 * builds a Fixture, adds lanes, and mostly calls Populate to have PointVehicleSource create the
 * pool. PointVehicle never drives, so a position read after a round is where the system or the
 * test put it. Rounds are run by calling Refresh or by stepping the world.
 */
#include "engine/traffic/TrafficSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using engine::Vector3;

// A vehicle that is only where it was put.
class PointVehicle : public engine::ITrafficVehicle {
public:
    explicit PointVehicle(const engine::TrafficSystem& traffic) : traffic_(traffic) {}

    // The lane index is used unchecked, so the lane must already be in the system. The spawns
    // counter is never reset, which lets a test tell a first wake from a later one.
    void Spawn(int lane, float distance) override {
        position = traffic_.Lanes()[static_cast<size_t>(lane)].Sample(distance).position;
        spawned = true;
        ++spawns;
    }
    void Despawn() override { spawned = false; }
    bool IsSpawned() const override { return spawned; }
    Vector3 Position() const override { return position; }
    Vector3 Velocity() const override { return velocity; }

    Vector3 position{0.0f};
    Vector3 velocity{0.0f};
    bool spawned = false;
    int spawns = 0;

private:
    const engine::TrafficSystem& traffic_;
};

class PointVehicleSource : public engine::ITrafficVehicleSource {
public:
    explicit PointVehicleSource(const engine::TrafficSystem& traffic) : traffic_(traffic) {}

    engine::ITrafficVehicle* CreateVehicle(int) override {
        // Each vehicle is allocated on its own, so the raw pointer handed out stays good when the
        // vector grows; it lives as long as this source keeps it.
        vehicles.push_back(std::make_unique<PointVehicle>(traffic_));
        return vehicles.back().get();
    }

    std::vector<std::unique_ptr<PointVehicle>> vehicles;

private:
    const engine::TrafficSystem& traffic_;
};

// A square loop of side `side` centred on the origin, clockwise seen from above.
engine::TrafficLane Square(float side) {
    // The loop starts at (-h, 0, h) and runs towards +x first. For a side of 100 the corners lie
    // at distances 0, 100, 200 and 300.
    const float h = side * 0.5f;
    return engine::TrafficLane({{-h, 0, h}, {h, 0, h}, {h, 0, -h}, {-h, 0, -h}});
}

struct Fixture {
    // The order of these members matters: the world is set up before the object is created, and
    // traffic is set before source dereferences it.
    testing_support::HeadlessWorld world;
    engine::TrafficSystem* traffic =
        engine::GameObject::Create("Traffic")->AddComponent<engine::TrafficSystem>();
    PointVehicleSource source{*traffic};
};

TEST(TrafficLane, SamplesWrapRoundTheLoop) {
    const engine::TrafficLane lane = Square(100.0f);
    EXPECT_FLOAT_EQ(lane.length(), 400.0f);
    // 450 wraps to 50 on a loop of 400, halfway along the first side, which runs at z = 50 towards
    // +x.
    const engine::TrafficLanePoint point = lane.Sample(450.0f);
    EXPECT_NEAR(point.position.x, 0.0f, 1e-3f);
    EXPECT_NEAR(point.position.z, 50.0f, 1e-3f);
    EXPECT_NEAR(point.direction.x, 1.0f, 1e-5f);
    // The nearest spot on that side is (10, 0, 50), 60 units from its start at x = -50.
    EXPECT_NEAR(lane.NearestDistance({10, 0, 60}), 60.0f, 1e-3f);
    // A lane without points or length answers its one point, never NaN.
    EXPECT_EQ(engine::TrafficLane().Sample(3.0f).position, Vector3(0.0f));
    EXPECT_EQ(engine::TrafficLane({{1, 2, 3}}).Sample(3.0f).position, Vector3(1, 2, 3));
}

TEST(TrafficSystem, FindsWhereALaneCrossesAJunction) {
    Fixture f;
    f.traffic->AddLane(Square(100.0f));
    const int corner = f.traffic->AddJunction({50, 0, 50}, 6.0f);
    const std::vector<engine::TrafficJunctionCrossing>& crossings = f.traffic->Crossings(0);
    ASSERT_EQ(crossings.size(), 1u);
    EXPECT_EQ(crossings[0].junction, corner);
    // The corner lies at distance 100, so a radius of 6 is crossed from 94 to 106, give or take
    // about one unit.
    EXPECT_NEAR(crossings[0].entry, 94.0f, 1.01f);
    EXPECT_NEAR(crossings[0].exit, 106.0f, 1.01f);
    // Bad junctions and lanes are refused.
    EXPECT_EQ(f.traffic->AddJunction({0, 0, 0}, 0.0f), -1);
    EXPECT_EQ(f.traffic->AddLane(engine::TrafficLane({{1, 0, 1}})), -1);
}

TEST(TrafficSystem, KeepsTheTargetDensityWithinThePool) {
    Fixture f;
    f.traffic->AddLane(Square(400.0f));
    f.traffic->Populate(f.source, 10);
    EXPECT_EQ(f.traffic->PoolSize(), 10);
    struct Case {
        int requested;
        int kept;
    };
    // Requests are clamped between 0 and the pool size: 15 is kept as 10 and -3 as 0. The targets
    // go up and down, so both waking and sleeping are needed, with ten rounds to reach each count.
    for (const Case c : {Case{4, 4}, Case{15, 10}, Case{2, 2}, Case{-3, 0}, Case{7, 7}}) {
        f.traffic->SetTargetDensity(c.requested);
        EXPECT_EQ(f.traffic->TargetDensity(), c.kept);
        for (int round = 0; round < 10; ++round) {
            f.traffic->Refresh();
        }
        EXPECT_EQ(f.traffic->CurrentDensity(), c.kept) << c.requested;
    }
    // Woken vehicles keep their distance from one another.
    for (const auto& a : f.source.vehicles) {
        for (const auto& b : f.source.vehicles) {
            if (a != b && a->spawned && b->spawned) {
                EXPECT_GE(engine::Distance(a->position, b->position), f.traffic->SpawnClearance);
            }
        }
    }
}

TEST(TrafficSystem, WakesOutOfSightAndSleepsFarAway) {
    Fixture f;
    f.traffic->AddLane(Square(400.0f));
    f.traffic->AddLane(Square(300.0f));
    engine::GameObject* observer = engine::GameObject::Create("Observer");
    // The observer stands in the middle of one side of the smaller square; the larger one passes
    // 50 units further out.
    observer->transform().SetPosition({0, 0, 150});
    f.traffic->SetObserver(&observer->transform());
    f.traffic->Populate(f.source, 12);
    f.traffic->SetTargetDensity(12);
    engine::Random::InitState(3);
    for (int round = 0; round < 40; ++round) {
        f.traffic->Refresh();
        for (const auto& vehicle : f.source.vehicles) {
            // Neither the observer nor the vehicles move during these rounds, so the distance
            // measured now is the distance at the wake.
            if (vehicle->spawned && vehicle->spawns == 1) {
                const float distance = engine::Distance(vehicle->position, observer->transform().position());
                EXPECT_GE(distance, f.traffic->SpawnMinDistance);
                EXPECT_LE(distance, f.traffic->SpawnMaxDistance);
            }
        }
    }
    EXPECT_GT(f.traffic->CurrentDensity(), 0);
    for (const auto& vehicle : f.source.vehicles) {
        if (vehicle->spawned) {
            EXPECT_FALSE(f.traffic->InSight(vehicle->position));
        }
    }
    // The observer drives far off: every vehicle left behind goes to sleep.
    observer->transform().SetPosition({2000, 0, 2000});
    // The closest lane point, the corner (200, 0, 200), is now about 2546 units away, and one
    // round has to be enough.
    f.traffic->Refresh();
    EXPECT_EQ(f.traffic->CurrentDensity(), 0);
}

// At a scene's opening the street ahead is filled at once, in sight too, and
// no nearer than vehicles ever wake; afterwards they wake out of sight again.
TEST(TrafficSystem, ASeedingRoundFillsTheStreetsAtOnceInSightToo) {
    Fixture f;
    f.traffic->AddLane(Square(400.0f));
    f.traffic->AddLane(Square(300.0f));
    engine::GameObject* observer = engine::GameObject::Create("Observer");
    observer->transform().SetPosition({0, 0, 150});
    f.traffic->SetObserver(&observer->transform());
    f.traffic->AddObstacle(&observer->transform());
    f.traffic->Populate(f.source, 16);
    f.traffic->SetTargetDensity(12);
    engine::Random::InitState(5);
    f.traffic->SeedOnNextRound();
    f.world.Step(1);
    EXPECT_EQ(f.traffic->CurrentDensity(), 12) << "all at once, not a few per round";
    int inSight = 0;
    for (const auto& vehicle : f.source.vehicles) {
        if (!vehicle->spawned) {
            continue;
        }
        inSight += f.traffic->InSight(vehicle->position) ? 1 : 0;
        const float distance = engine::Distance(vehicle->position, observer->transform().position());
        EXPECT_GE(distance, f.traffic->SpawnMinDistance);
        EXPECT_LE(distance, f.traffic->SpawnMaxDistance);
    }
    EXPECT_GT(inSight, 0) << "the street in view is not empty";
    // Later wakes keep out of sight again.
    std::vector<bool> seeded;
    for (const auto& vehicle : f.source.vehicles) {
        // Seeded vehicles may stand in view, so they are noted here and left out of the check on
        // later wakes.
        seeded.push_back(vehicle->spawned);
    }
    f.traffic->SetTargetDensity(16);
    for (int round = 0; round < 20; ++round) {
        f.traffic->Refresh();
    }
    int woken = 0;
    for (size_t i = 0; i < f.source.vehicles.size(); ++i) {
        const PointVehicle& vehicle = *f.source.vehicles[i];
        if (vehicle.spawned && !seeded[i]) {
            ++woken;
            EXPECT_FALSE(f.traffic->InSight(vehicle.position));
            EXPECT_GE(engine::Distance(vehicle.position, observer->transform().position()),
                      f.traffic->SpawnMinDistance);
        }
    }
    EXPECT_GT(woken, 0);
}

TEST(TrafficSystem, OneVehicleHoldsAJunctionAtATime) {
    Fixture f;
    f.traffic->AddLane(Square(100.0f));
    const int junction = f.traffic->AddJunction({50, 0, 50}, 6.0f);
    f.traffic->Populate(f.source, 2);
    PointVehicle& a = *f.source.vehicles[0];
    PointVehicle& b = *f.source.vehicles[1];
    a.Spawn(0, 94.0f);
    b.Spawn(0, 150.0f);
    EXPECT_TRUE(f.traffic->RequestJunction(junction, a));
    // Asking again while holding is granted, so a vehicle may safely repeat its request.
    EXPECT_TRUE(f.traffic->RequestJunction(junction, a));
    EXPECT_FALSE(f.traffic->RequestJunction(junction, b));
    // A release by a vehicle that is not the holder changes nothing.
    f.traffic->ReleaseJunction(junction, b);
    EXPECT_EQ(f.traffic->JunctionHolder(junction), &a);
    f.traffic->ReleaseJunction(junction, a);
    EXPECT_TRUE(f.traffic->RequestJunction(junction, b));
    // A holder that goes to sleep lets go.
    b.Despawn();
    // PointVehicle only clears its flag in Despawn, so the system has to notice the sleeping
    // holder by itself during the step.
    f.world.Step(1);
    EXPECT_EQ(f.traffic->JunctionHolder(junction), nullptr);
    // Junctions that do not exist never hold anyone up.
    EXPECT_TRUE(f.traffic->RequestJunction(42, a));
}

TEST(TrafficSystem, TheLeaderIsTheNearestThingAheadInTheLane) {
    Fixture f;
    f.traffic->AddLane(Square(400.0f));
    f.traffic->Populate(f.source, 4);
    PointVehicle& self = *f.source.vehicles[0];
    PointVehicle& ahead = *f.source.vehicles[1];
    PointVehicle& aside = *f.source.vehicles[2];
    PointVehicle& behind = *f.source.vehicles[3];
    for (PointVehicle* v : {&self, &ahead, &aside, &behind}) {
        v->spawned = true;
    }
    self.position = {0, 0, 0};
    ahead.position = {0.5f, 0, 20};
    ahead.velocity = {0, 0, 6};
    // This one is nearer than ahead, at 8 units, but 3.5 to the side, so it must not count as in
    // the lane.
    aside.position = {3.5f, 0, 8};
    behind.position = {0, 0, -6};
    const std::vector<Vector3> straight = {{0, 0, 0}, {0, 0, 15}, {0, 0, 40}};
    engine::TrafficLeader leader = f.traffic->FindLeader(self, straight);
    ASSERT_TRUE(leader.found);
    EXPECT_FLOAT_EQ(leader.distance, 20.0f);
    EXPECT_FLOAT_EQ(leader.speed, 6.0f);
    // The route ends at 15, short of the vehicle at 20, so there is nobody to follow on it.
    EXPECT_FALSE(f.traffic->FindLeader(self, std::vector<Vector3>{{0, 0, 0}, {0, 0, 15}}).found);
    // Round a corner the leader is found along the route, not straight ahead.
    const std::vector<Vector3> corner = {{0, 0, 0}, {0, 0, 10}, {10, 0, 10}};
    // Along the route it is 10 to the bend and 6 after it, 16 in all, against about 12.1 in a
    // straight line. The vehicle aside would come at 13.5 but lies 2 units off the second leg,
    // which must be outside the lane.
    ahead.position = {6, 0, 10.5f};
    leader = f.traffic->FindLeader(self, corner);
    ASSERT_TRUE(leader.found);
    EXPECT_FLOAT_EQ(leader.distance, 16.0f);
    // An obstacle (the player) counts as well.
    engine::GameObject* player = engine::GameObject::Create("Player");
    player->transform().SetPosition({0, 0, 8});
    f.traffic->AddObstacle(&player->transform());
    leader = f.traffic->FindLeader(self, straight);
    EXPECT_FLOAT_EQ(leader.distance, 8.0f);
}

}  // namespace
