#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Transform;
}

namespace game {

// A node of the graph the police drive over. An edge is followed only from the node that
// lists it, so a two-way street is listed on both of its ends.
class PathPoint : public engine::Behaviour {
public:
    std::vector<engine::Ref<PathPoint>> ConnectedPoints;
    // Whether the last route search went through this node (for drawing the route).
    bool IsOnShortestPath = false;
    // Where the node stands; its own transform unless set.
    engine::Ref<engine::Transform> Path;

    void UpdatePathStatus(bool onShortestPath) { IsOnShortestPath = onShortestPath; }
    engine::Transform& Point() const;
};

}  // namespace game
