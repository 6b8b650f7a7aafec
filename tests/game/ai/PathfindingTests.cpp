/*
 * Checks how a follower orders loose points into a route and then walks it. The first test calls
 * the path building directly on small layouts and compares the resulting order by name. The second
 * leaves both building and movement to the world's steps and looks at the position and the
 * remaining route at chosen moments. Each case opens its own world before creating objects, so no
 * points carry over from one to the next.
 */
#include "game/ai/Pathfinding.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Vector3;

engine::Transform* Point(const std::string& name, Vector3 position) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->transform().SetPosition(position);
    return &object->transform();
}

std::vector<std::string> Names(const std::vector<engine::Ref<engine::Transform>>& path) {
    std::vector<std::string> names;
    for (const engine::Ref<engine::Transform>& point : path) {
        names.push_back(point->gameObject()->name());
    }
    return names;
}

struct WalkCase {
    const char* what;
    std::vector<std::pair<std::string, Vector3>> points;
    std::vector<std::string> path;
};

TEST(Pathfinding, TheNearestPointWalkTakesEachPointOnceAndEndsAtTheDestination) {
    // In the first row the points are listed out of order: from the start at 0, a at 3 is nearer
    // than b at 6, and the goal at 10 comes last. In the fourth, the goal is 10 away and the far
    // point 30, so the walk ends without visiting it.
    const WalkCase cases[] = {
        {"points in a row", {{"b", {6, 0, 0}}, {"a", {3, 0, 0}}}, {"a", "b", "goal"}},
        // From a, b is nearest and from b a again: a walk that could pick a point twice
        // would go back and forth between them for ever.
        {"two points close together, far from the goal",
         {{"a", {1, 0, 0}}, {"b", {1.5f, 0, 0}}},
         {"a", "b", "goal"}},
        {"a point listed twice", {{"a", {3, 0, 0}}, {"a", {3, 0, 0}}}, {"a", "goal"}},
        {"the goal nearer than a point beyond it", {{"far", {30, 0, 0}}}, {"goal"}},
        {"no points", {}, {"goal"}},
    };
    for (const WalkCase& c : cases) {
        testing_support::HeadlessWorld world;
        auto* follower = engine::GameObject::Create("Follower")->AddComponent<game::Pathfinding>();
        follower->player = Point("start", {0, 0, 0});
        follower->destination = Point("goal", {10, 0, 0});
        std::vector<engine::Transform*> made;
        for (const auto& [name, position] : c.points) {
            // A repeated name reuses the transform already made, so the follower gets the same
            // point twice rather than two points in one place.
            engine::Transform* same = nullptr;
            for (engine::Transform* earlier : made) {
                if (earlier->gameObject()->name() == name) {
                    same = earlier;
                }
            }
            made.push_back(same != nullptr ? same : Point(name, position));
            follower->pathPoints.emplace_back(made.back());
        }
        follower->BuildPath();
        EXPECT_EQ(Names(follower->currentPath), c.path) << c.what;
    }
}

TEST(Pathfinding, FollowsThePathAtItsSpeedWithoutOvershooting) {
    testing_support::HeadlessWorld world;
    engine::GameObject* object = engine::GameObject::Create("Follower");
    auto* follower = object->AddComponent<game::Pathfinding>();
    // The follower's own transform is the start, so the route begins where the moving object
    // stands.
    follower->player = &object->transform();
    follower->destination = Point("goal", {0, 0, 8});
    follower->pathPoints.emplace_back(Point("corner", {3, 0, 0}));
    world.Step(1);
    ASSERT_EQ(Names(follower->currentPath), (std::vector<std::string>{"corner", "goal"}));
    // At 5 m/s this covers 2 m of the 3 m to the corner; the tolerance takes in the step already
    // run.
    world.StepSeconds(0.4);
    EXPECT_NEAR(object->transform().position().x, 5.0f * 0.4f, 0.1f) << "5 m/s towards the corner";
    // Now 0.8 s have passed, enough for 4 m, so the corner lies behind and only the goal remains.
    world.StepSeconds(0.4);
    EXPECT_EQ(Names(follower->currentPath), std::vector<std::string>{"goal"})
        << "the corner is reached and dropped";
    // Corner to goal is about 8.5 m, under two seconds of travel, so the rest of the time would
    // show any drift past the end.
    world.StepSeconds(5.0);
    EXPECT_TRUE(follower->currentPath.empty());
    EXPECT_LT(engine::Distance(object->transform().position(), Vector3(0, 0, 8)),
              game::Pathfinding::kReached)
        << "the last point is dropped once within reach";
}

}  // namespace
