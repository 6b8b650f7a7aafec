#pragma once

#include <functional>
#include <vector>

namespace engine {

class Behaviour;

// The behaviours that receive the frame's updates, in the order they were
// enabled, and those still waiting for their Start. Lists may change while
// they are walked: removed entries are skipped, added ones wait for the next
// walk.
class BehaviourRegistry {
public:
    void Add(Behaviour& behaviour);
    void Remove(Behaviour& behaviour);

    // Runs every pending Start, including those of behaviours enabled by a Start.
    void RunPendingStarts();

    void ForEachActive(void (*hook)(Behaviour&));

    int activeCount() const { return static_cast<int>(active_.size()) - holes_; }

private:
    void Compact();

    std::vector<Behaviour*> active_;
    std::vector<Behaviour*> pendingStarts_;
    int holes_ = 0;
    int walking_ = 0;
};

}  // namespace engine
