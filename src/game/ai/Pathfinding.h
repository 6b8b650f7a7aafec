#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Transform;
}

namespace game {

// A simple follower for scenery: before its first frame it strings a path from `player`
// through the nearest of `pathPoints`, one after another, to `destination`, then moves this
// object along it at `pathfindingSpeed`. Each point is taken once, so the walk always ends.
class Pathfinding : public engine::Behaviour {
public:
    // Metres from a point at which it counts as reached.
    static constexpr float kReached = 0.1f;

    engine::Ref<engine::Transform> player;
    engine::Ref<engine::Transform> destination;
    std::vector<engine::Ref<engine::Transform>> pathPoints;
    // Metres per second.
    float pathfindingSpeed = 5.0f;
    std::vector<engine::Ref<engine::Transform>> currentPath;

    // The nearest-point walk from `player`: every point at most once, the destination last
    // (when there is one), or as far as the points go.
    void BuildPath();

    void Start() override;
    void Update() override;
};

}  // namespace game
