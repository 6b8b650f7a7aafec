/*
 * Finds shortest routes over points joined by one-way links, addressing nodes by index. FromPoints
 * converts scene points to nodes, and the constructor removes links that lead nowhere, so the
 * search can index without checks. A caller typically maps positions to indices with NearestNode
 * and passes them to ShortestRoute, which reports failure as an empty route.
 */
#include "game/ai/PathGraph.h"

#include "game/ai/PathPoint.h"
#include "game/ai/SimplePriorityQueue.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <limits>

namespace game {

PathGraph::PathGraph(std::vector<Node> nodes) : nodes_(std::move(nodes)) {
    const int count = NodeCount();
    for (Node& node : nodes_) {
        // Only links are removed, not nodes, so the remaining indices stay valid.
        std::erase_if(node.links, [count](int link) { return link < 0 || link >= count; });
    }
}

PathGraph PathGraph::FromPoints(const std::vector<engine::Ref<PathPoint>>& points) {
    // Missing points are skipped, so a node's index counts the present points alone: in A,
    // missing, B, the node for B is 1, not 2.
    std::vector<PathPoint*> present;
    for (const engine::Ref<PathPoint>& point : points) {
        if (point) {
            present.push_back(point.get());
        }
    }
    auto indexOf = [&present](const PathPoint* point) {
        const auto found = std::find(present.begin(), present.end(), point);
        // A connected point outside the list gets -1, which the constructor then drops.
        return found == present.end() ? -1 : static_cast<int>(found - present.begin());
    };
    std::vector<Node> nodes;
    nodes.reserve(present.size());
    for (const PathPoint* point : present) {
        Node node{point->Point().position(), {}};
        for (const engine::Ref<PathPoint>& connected : point->ConnectedPoints) {
            if (connected) {
                node.links.push_back(indexOf(connected.get()));
            }
        }
        nodes.push_back(std::move(node));
    }
    return PathGraph(std::move(nodes));
}

// Squared distances order the same way as real ones and save the root. Ties keep the lower index.
// An empty graph gives -1, which ShortestRoute rejects.
int PathGraph::NearestNode(engine::Vector3 position) const {
    int nearest = -1;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (int i = 0; i < NodeCount(); ++i) {
        const float distance = engine::SqrMagnitude(Position(i) - position);
        if (nearest < 0 || distance < nearestDistance) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    return nearest;
}

// Dijkstra's search over a list-based queue; a node's distance only ever falls, and a node
// taken from the queue is final.
std::vector<int> PathGraph::ShortestRoute(int start, int end) const {
    const int count = NodeCount();
    if (start < 0 || start >= count || end < 0 || end >= count) {
        engine::Log::Warning("No valid path found.");
        return {};
    }
    std::vector<float> distance(static_cast<size_t>(count),
                                std::numeric_limits<float>::infinity());
    std::vector<int> previous(static_cast<size_t>(count), -1);
    std::vector<bool> visited(static_cast<size_t>(count), false);
    SimplePriorityQueue<int> queue;
    distance[static_cast<size_t>(start)] = 0.0f;
    queue.Enqueue(start, 0.0f);
    while (queue.Count() > 0) {
        const int node = queue.Dequeue();
        // Its distance is final once taken from the queue, so the remaining nodes need no search.
        // When start equals end, this stops at once and the route is that single node.
        if (node == end) {
            break;
        }
        visited[static_cast<size_t>(node)] = true;
        for (int next : nodes_[static_cast<size_t>(node)].links) {
            if (visited[static_cast<size_t>(next)]) {
                continue;
            }
            const float candidate = distance[static_cast<size_t>(node)] +
                                    engine::Distance(Position(next), Position(node));
            // Take nodes at (0,0), (0,4), (6,0) and (3,4), with links from 0 to 1 and 2 and from
            // both to 3. Node 3 gets 4 + 3 = 7 through node 1, and the 6 + 5 = 11 through node 2
            // does not replace it.
            if (candidate < distance[static_cast<size_t>(next)]) {
                distance[static_cast<size_t>(next)] = candidate;
                previous[static_cast<size_t>(next)] = node;
                queue.EnqueueOrUpdate(next, candidate);
            }
        }
    }
    std::vector<int> route;
    // Walks back from the end along previous, so the nodes come out reversed: 3, 1, then 0 in the
    // example above. A node other than start with no predecessor was never reached, which means no
    // route exists.
    for (int node = end; node != start; node = previous[static_cast<size_t>(node)]) {
        if (previous[static_cast<size_t>(node)] < 0) {
            engine::Log::Warning("No valid path found.");
            return {};
        }
        route.push_back(node);
    }
    route.push_back(start);
    std::reverse(route.begin(), route.end());
    return route;
}

}  // namespace game
