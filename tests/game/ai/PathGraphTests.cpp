/*
 * Checks the route search over a directed graph and the priority queue with the same tie rule: of
 * equals, the earlier one wins. Small graphs are written out as a position and a list of outgoing
 * edges for each node, numbered by their place in the list. The last graph is built from scene
 * objects instead. A search that fails gives an empty route and logs a warning, so tests that look
 * for it need a headless world.
 */
#include "game/ai/PathGraph.h"
#include "game/ai/PathPoint.h"
#include "game/ai/SimplePriorityQueue.h"

#include "engine/core/GameObject.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Vector3;
using game::PathGraph;

TEST(SimplePriorityQueue, SmallestFirstAndTheEarlierQueuedOfEquals) {
    game::SimplePriorityQueue<std::string> queue;
    queue.Enqueue("late", 2.0f);
    queue.Enqueue("first", 1.0f);
    queue.Enqueue("second", 1.0f);
    // An equal priority leaves the entry as it was; a smaller one lowers it in place.
    queue.EnqueueOrUpdate("first", 1.0f);
    // Lowered from 2 to 0.5, "late" overtakes the others. "first" must not be queued anew by its
    // update, or it would come out after "second".
    queue.EnqueueOrUpdate("late", 0.5f);
    queue.EnqueueOrUpdate("new", 1.0f);
    ASSERT_EQ(queue.Count(), 4);
    EXPECT_EQ(queue.Dequeue(), "late");
    EXPECT_EQ(queue.Dequeue(), "first");
    EXPECT_EQ(queue.Dequeue(), "second");
    EXPECT_EQ(queue.Dequeue(), "new");
    EXPECT_EQ(queue.Count(), 0);
}

// Nodes 0..4: a short way 0-1-4 of 20 m and a long one 0-2-3-4 of 40 m.
PathGraph Detour() {
    // The legs are 10 + 10 for the short way and 10 + 20 + 10 for the long one.
    return PathGraph({{{0, 0, 0}, {1, 2}},
                      {{10, 0, 0}, {4}},
                      {{0, 0, 10}, {3}},
                      {{20, 0, 10}, {4}},
                      {{20, 0, 0}, {}}});
}

TEST(PathGraph, FindsTheShortestRouteAndFollowsEdgesOnlyOneWay) {
    testing_support::HeadlessWorld world;
    const PathGraph graph = Detour();
    EXPECT_EQ(graph.ShortestRoute(0, 4), (std::vector<int>{0, 1, 4}));
    EXPECT_EQ(graph.ShortestRoute(2, 4), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(graph.ShortestRoute(3, 3), (std::vector<int>{3}));
    // Also makes sure that the warning found below comes from the failed search alone.
    EXPECT_FALSE(world.log().Contains("No valid path found."));
    // Node 4 lists no edges: nothing leads back.
    EXPECT_TRUE(graph.ShortestRoute(4, 0).empty());
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Warning, "No valid path found."));
}

TEST(PathGraph, UnreachableOrMissingNodesGiveAnEmptyRoute) {
    testing_support::HeadlessWorld world;
    // The start node has no connections; a link to a node outside the graph is dropped.
    const PathGraph graph({{{0, 0, 0}, {}}, {{10, 0, 0}, {0, 7, -1}}});
    for (const auto& [start, end] : std::vector<std::pair<int, int>>{{0, 1}, {-1, 0}, {0, 2}}) {
        // Cleared each time, so that every failed search has to log its own warning. The pairs
        // cover no connection, a bad start and a bad end.
        world.log().Clear();
        EXPECT_TRUE(graph.ShortestRoute(start, end).empty()) << start << " to " << end;
        EXPECT_TRUE(world.log().Contains("No valid path found.")) << start << " to " << end;
    }
    EXPECT_EQ(graph.ShortestRoute(1, 0), (std::vector<int>{1, 0}));
    EXPECT_EQ(PathGraph().NearestNode({0, 0, 0}), -1);
}

// Two routes of the same length: the node queued first settles the end, and the other,
// equally long, does not replace it.
TEST(PathGraph, AnEqualRouteFoundLaterDoesNotReplaceTheFirst) {
    // All legs are about 14.1 m, so both routes are about 28.3 m long.
    const PathGraph graph({{{0, 0, 0}, {1, 2}},
                           {{10, 0, 10}, {3}},
                           {{10, 0, -10}, {3}},
                           {{20, 0, 0}, {}}});
    EXPECT_EQ(graph.ShortestRoute(0, 3), (std::vector<int>{0, 1, 3}));
    // Only the start's edge order is reversed, which must be enough to turn the choice round.
    const PathGraph swapped({{{0, 0, 0}, {2, 1}},
                             {{10, 0, 10}, {3}},
                             {{10, 0, -10}, {3}},
                             {{20, 0, 0}, {}}});
    EXPECT_EQ(swapped.ShortestRoute(0, 3), (std::vector<int>{0, 2, 3}));
}

TEST(PathGraph, NearestNodeIsTheFirstOfEquals) {
    const PathGraph graph = Detour();
    EXPECT_EQ(graph.NearestNode({9, 0, 1}), 1);
    EXPECT_EQ(graph.NearestNode({0, 0, 5}), 0) << "nodes 0 and 2 are equally near";
}

TEST(PathGraph, ReadsPointsAndTheirLinksFromTheScene) {
    testing_support::HeadlessWorld world;
    std::vector<engine::Ref<game::PathPoint>> points;
    for (const Vector3 position : {Vector3{0, 0, 0}, Vector3{30, 0, 0}, Vector3{30, 0, 30}}) {
        engine::GameObject* object = engine::GameObject::Create("PathPoint");
        object->transform().SetPosition(position);
        points.push_back(object->AddComponent<game::PathPoint>());
    }
    points[0]->ConnectedPoints = {points[1]};
    points[1]->ConnectedPoints = {points[2], points[0]};
    // Inserted after linking. Nodes are numbered without the gap, so the points at 1, 2 and 3
    // shift, and the last one becomes node 2.
    points.insert(points.begin() + 1, engine::Ref<game::PathPoint>());
    const PathGraph graph = PathGraph::FromPoints(points);
    ASSERT_EQ(graph.NodeCount(), 3) << "the missing point is skipped";
    EXPECT_EQ(graph.Position(2), (Vector3{30, 0, 30}));
    EXPECT_EQ(graph.ShortestRoute(0, 2), (std::vector<int>{0, 1, 2}));
    // The last point was given no connections, so there is no way back.
    EXPECT_EQ(graph.ShortestRoute(2, 0), std::vector<int>{});
}

}  // namespace
