/*
 * Orders points greedily, nearest first, and walks an object through them. BuildPath fills
 * currentPath once from Start, and Update uses it as a queue: the front is the present goal and is
 * removed when reached or when its object is gone.
 */
#include "game/ai/Pathfinding.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <limits>

namespace game {

void Pathfinding::BuildPath() {
    currentPath.clear();
    if (!player) {
        return;
    }
    std::vector<engine::Transform*> left;
    for (const engine::Ref<engine::Transform>& point : pathPoints) {
        // A duplicate would be zero metres from its twin and be visited twice.
        if (point && std::find(left.begin(), left.end(), point.get()) == left.end()) {
            left.push_back(point.get());
        }
    }
    if (destination && std::find(left.begin(), left.end(), destination.get()) == left.end()) {
        left.push_back(destination.get());
    }
    engine::Vector3 at = player->position();
    while (!left.empty()) {
        auto nearest = left.begin();
        float best = std::numeric_limits<float>::max();
        for (auto it = left.begin(); it != left.end(); ++it) {
            const float distance = engine::SqrMagnitude((*it)->position() - at);
            if (distance < best) {
                best = distance;
                nearest = it;
            }
        }
        engine::Transform* next = *nearest;
        left.erase(nearest);
        currentPath.emplace_back(next);
        // Points still left are dropped here. On a line from 0, with points at 3 and 9 and the
        // destination at 5, the path is 3, 5.
        if (next == destination.get()) {
            return;
        }
        at = next->position();
    }
}

void Pathfinding::Start() {
    engine::Behaviour::Start();
    BuildPath();
}

void Pathfinding::Update() {
    while (!currentPath.empty() && !currentPath.front()) {
        currentPath.erase(currentPath.begin());
    }
    if (currentPath.empty()) {
        return;
    }
    const engine::Vector3 goal = currentPath.front()->position();
    const engine::Vector3 at = transform().position();
    const engine::Vector3 toGoal = goal - at;
    const float distance = engine::Magnitude(toGoal);
    const float step = pathfindingSpeed * engine::Time::deltaTime();
    // Landing on the goal when the step covers the distance prevents overshoot, and also keeps a
    // distance of zero out of the division.
    transform().SetPosition(distance <= step ? goal : at + toGoal * (step / distance));
    if (engine::Distance(transform().position(), goal) < kReached) {
        currentPath.erase(currentPath.begin());
    }
}

}  // namespace game
