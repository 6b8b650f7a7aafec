#include "game/ai/PathManager.h"
#include "game/ai/PathPoint.h"
#include "game/ai/PursuitAIControl.h"
#include "game/vehicle/CarController.h"

#include "../vehicle/VehicleTestRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using engine::Vector3;

// A police car on a graph of crossings, with a goal object and the player's stand-in.
class PoliceRig {
public:
    PoliceRig() {
        vehicle_tests::CarOptions options;
        options.withControl = false;
        car_ = rig_.AddCar(options);
        driver_ = car_->gameObject()->AddComponent<game::PursuitAIControl>();
        driver_->AIConfigAsset = std::make_shared<game::PursuitAIConfigAsset>();
        manager_ = car_->gameObject()->AddComponent<game::PathManager>();
        manager_->AIConfigAsset = driver_;
        manager_->CarController = car_;
        manager_->player = &car_->transform();
        goal_ = engine::GameObject::Create("TrafficDestino");
        target_ = engine::GameObject::Create("Player");
        manager_->TrafficDestino = &goal_->transform();
        manager_->Target = &target_->transform();
    }

    // Nodes at the given places, each linked both ways to the next.
    void Chain(const std::vector<Vector3>& positions) {
        std::vector<game::PathPoint*> points;
        for (const Vector3 position : positions) {
            engine::GameObject* object = engine::GameObject::Create("PathPoint");
            object->transform().SetPosition(position);
            points.push_back(object->AddComponent<game::PathPoint>());
            manager_->AllPoints.emplace_back(points.back());
        }
        for (size_t i = 1; i < points.size(); ++i) {
            points[i - 1]->ConnectedPoints.emplace_back(points[i]);
            points[i]->ConnectedPoints.emplace_back(points[i - 1]);
        }
    }

    // Chases along the nodes from their first and checks the pace on the way.
    void Check(const char* route, const std::vector<Vector3>& nodes, bool corner) {
        Chain(nodes);
        car_->transform().SetPosition({0, 0.6f, 0});
        goal_->transform().SetPosition(nodes.back());
        manager_->Traffic = false;
        manager_->Target = &goal_->transform();
        rig_.Seconds(0.1f);
        ASSERT_EQ(manager_->currentPath.size(), 3u) << route;
        EXPECT_EQ(manager_->InCornerMode(), corner) << route;
        if (corner) {
            EXPECT_EQ(driver_->RealMinSpeed, 5.0f) << route;
            EXPECT_EQ(driver_->RealMaxSpeed, 30.0f) << route;
            EXPECT_EQ(car_->MaxMotorTorques, 40.0f) << route;
            EXPECT_EQ(manager_->stopShortDistance, 13.0f) << route;
        } else {
            EXPECT_EQ(driver_->RealMinSpeed, 130.0f) << route << ": the chase pace from the start";
            EXPECT_EQ(car_->MaxMotorTorques, 700.0f) << route;
            EXPECT_EQ(manager_->stopShortDistance, 26.0f) << route;
        }
    }

    vehicle_tests::VehicleTestRig rig_;
    game::CarController* car_ = nullptr;
    game::PursuitAIControl* driver_ = nullptr;
    game::PathManager* manager_ = nullptr;
    engine::GameObject* goal_ = nullptr;
    engine::GameObject* target_ = nullptr;
};

class PoliceRoute : public testing::Test, protected PoliceRig {};

// A right angle 30 m ahead slows the chaser; 40 m away it does not, and neither does a
// straight route.
TEST(PoliceCorners, ARightAngleCornerWithinReachSlowsTheChaser) {
    struct Case {
        const char* route;
        std::vector<Vector3> nodes;
        bool corner;
    };
    const std::vector<Case> cases = {
        {"right angle, 30 m to its corner", {{0, 0, 0}, {0, 0, 30}, {40, 0, 30}}, true},
        {"right angle, 40 m to its corner", {{0, 0, 0}, {0, 0, 40}, {40, 0, 40}}, false},
        {"a 100 degree turn counts too", {{0, 0, 0}, {0, 0, 30}, {40, 0, 23}}, true},
        {"straight on", {{0, 0, 0}, {0, 0, 30}, {0, 0, 60}}, false},
    };
    for (const Case& c : cases) {
        PoliceRig police;
        police.Check(c.route, c.nodes, c.corner);
    }
}

TEST_F(PoliceRoute, ThePatrolGoalHopsToAnInnerNodeOnceReached) {
    Chain({{0, 0, 0}, {0, 0, 50}, {0, 0, 100}, {0, 0, 150}, {0, 0, 200}});
    car_->transform().SetPosition({0, 0.6f, 0});
    for (int hop = 0; hop < 20; ++hop) {
        goal_->transform().SetPosition({0, 0, 5});
        rig_.Seconds(0.05f);
        const float z = goal_->transform().position().z;
        EXPECT_TRUE(z == 50.0f || z == 100.0f || z == 150.0f) << "hop " << hop << " to " << z;
    }
    EXPECT_EQ(driver_->RealMaxSpeed, 15.0f) << "the patrol pace";
}

TEST_F(PoliceRoute, APatrolGoalOnATinyGraphStillHops) {
    Chain({{0, 0, 0}, {0, 0, 50}});
    car_->transform().SetPosition({0, 0.6f, 40});
    goal_->transform().SetPosition({0, 0, 45});
    rig_.Seconds(0.05f);
    const float z = goal_->transform().position().z;
    EXPECT_TRUE(z == 0.0f || z == 50.0f) << z;
}

TEST_F(PoliceRoute, TheRouteIsSearchedAgainOnlyWhenChaserOrGoalMoved) {
    Chain({{0, 0, 0}, {0, 0, 50}, {0, 0, 100}});
    car_->transform().SetPosition({0, 0.6f, 0});
    goal_->transform().SetPosition({0, 0, 100});
    rig_.Seconds(0.05f);
    ASSERT_EQ(manager_->currentPath.size(), 3u);
    EXPECT_TRUE(manager_->currentPath[1]->IsOnShortestPath);
    // The route is kept while nothing moves, even when the graph's nodes are edited...
    manager_->currentPath.pop_back();
    rig_.Seconds(0.05f);
    EXPECT_EQ(manager_->currentPath.size(), 2u);
    // ...and searched again once the goal moves by the threshold.
    goal_->transform().SetPosition({0, 0, 50.2f});
    rig_.Seconds(0.05f);
    EXPECT_EQ(manager_->currentPath.size(), 2u);
    EXPECT_EQ(&manager_->currentPath.back()->gameObject()->transform(),
              &manager_->AllPoints[1]->gameObject()->transform());
}

// A chaser held against something at a crawl is put back on its route after four samples.
TEST_F(PoliceRoute, AStuckChaserIsPutBackAtTheRouteStartFacingAlongIt) {
    Chain({{0, 0, 0}, {50, 0, 0}, {100, 0, 0}});
    car_->transform().SetPosition({20, 0.6f, 30});
    goal_->transform().SetPosition({100, 0, 0});
    driver_->InPursuit = true;
    // Nothing moves the car: it stands, as against a wall.
    driver_->SetEnabled(false);
    car_->RB()->SetIsKinematic(false);
    rig_.Seconds(3.5f);
    EXPECT_GT(engine::Distance(car_->RB()->position(), {0, 0.6f, 0}), 10.0f) << "not yet";
    rig_.Seconds(1.0f);
    const Vector3 at = car_->RB()->position();
    EXPECT_NEAR(at.x, 0.0f, 0.5f);
    EXPECT_NEAR(at.z, 0.0f, 0.5f);
    EXPECT_GT(engine::Dot(car_->transform().forward(), {1, 0, 0}), 0.95f) << "facing the next node";
    EXPECT_TRUE(rig_.world().log().Contains("Velocidade constante por 4 segundos"));
}

}  // namespace

namespace {

// Corner mode lasts until three seconds away from right angles have been added up.
TEST_F(PoliceRoute, TheNormalPaceReturnsAfterThreeSecondsAwayFromCorners) {
    Chain({{0, 0, 0}, {0, 0, 30}, {40, 0, 30}});
    car_->transform().SetPosition({0, 0.6f, 0});
    manager_->Traffic = false;
    manager_->Target = &target_->transform();
    target_->transform().SetPosition({40, 0, 30});
    driver_->SetEnabled(false);
    rig_.Seconds(0.1f);
    ASSERT_TRUE(manager_->InCornerMode());
    // The player doubles back: the route is now one straight leg.
    target_->transform().SetPosition({0, 0, 30});
    rig_.Seconds(2.5f);
    EXPECT_TRUE(manager_->InCornerMode()) << "not three seconds yet";
    rig_.Seconds(1.0f);
    EXPECT_FALSE(manager_->InCornerMode());
    EXPECT_EQ(driver_->RealMinSpeed, 130.0f);
    EXPECT_EQ(car_->MaxMotorTorques, 700.0f);
}

}  // namespace
