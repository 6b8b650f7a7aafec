#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

#include <vector>

namespace game {

class PathPoint;

// The police graph read into plain data for route searches: node positions and, per node,
// the nodes it leads to. Routes are lists of node indices.
class PathGraph {
public:
    struct Node {
        engine::Vector3 position{0.0f};
        std::vector<int> links;
    };

    PathGraph() = default;
    // Links to nodes outside the list are dropped: a route never leaves the graph.
    explicit PathGraph(std::vector<Node> nodes);
    // Reads the points' positions and links as they stand; missing points are skipped.
    static PathGraph FromPoints(const std::vector<engine::Ref<PathPoint>>& points);

    int NodeCount() const { return static_cast<int>(nodes_.size()); }
    engine::Vector3 Position(int node) const { return nodes_[static_cast<size_t>(node)].position; }

    // The node nearest to a position (the first of equals), or -1 in an empty graph.
    int NearestNode(engine::Vector3 position) const;
    // The shortest route by straight-line edge lengths, start and end included; empty, with
    // "No valid path found." in the log, when the end cannot be reached.
    std::vector<int> ShortestRoute(int start, int end) const;

private:
    std::vector<Node> nodes_;
};

}  // namespace game
