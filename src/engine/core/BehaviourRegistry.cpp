/*
 * Keeps the lists of behaviours to update and to start, with each behaviour storing its own index
 * in both so that removal needs no search. Removal leaves a null hole, and the holes are closed
 * only when no update walk is running, so indices stay valid during a walk.
 */
#include "engine/core/BehaviourRegistry.h"

#include "engine/core/Behaviour.h"

namespace engine {

void BehaviourRegistry::Add(Behaviour& behaviour) {
    if (behaviour.updateSlot_ < 0) {
        behaviour.updateSlot_ = static_cast<int>(active_.size());
        active_.push_back(&behaviour);
    }
    // A behaviour is queued for Start at most once, even if it is disabled and enabled again
    // before then.
    if (!behaviour.started_ && behaviour.startSlot_ < 0) {
        behaviour.startSlot_ = static_cast<int>(pendingStarts_.size());
        pendingStarts_.push_back(&behaviour);
    }
}

void BehaviourRegistry::Remove(Behaviour& behaviour) {
    if (behaviour.updateSlot_ >= 0) {
        active_[static_cast<size_t>(behaviour.updateSlot_)] = nullptr;
        behaviour.updateSlot_ = -1;
        ++holes_;
    }
    if (behaviour.startSlot_ >= 0) {
        pendingStarts_[static_cast<size_t>(behaviour.startSlot_)] = nullptr;
        behaviour.startSlot_ = -1;
    }
    if (walking_ == 0) {
        Compact();
    }
}

void BehaviourRegistry::RunPendingStarts() {
    // Starts may enable further behaviours (appended here) or remove pending
    // ones (their slot is cleared), so the list is walked by index.
    for (size_t i = 0; i < pendingStarts_.size(); ++i) {
        Behaviour* behaviour = pendingStarts_[i];
        if (behaviour == nullptr) {
            continue;
        }
        pendingStarts_[i] = nullptr;
        behaviour->startSlot_ = -1;
        if (!behaviour->started_) {
            // Set before the call, so a Start that disables and re-enables its own behaviour does
            // not queue it again.
            behaviour->started_ = true;
            behaviour->Start();
        }
    }
    pendingStarts_.clear();
}

void BehaviourRegistry::ForEachActive(void (*hook)(Behaviour&)) {
    // Counts nested walks, so that only the outermost one compacts the list.
    ++walking_;
    // The count is fixed up front, so behaviours added by a hook wait for the next walk.
    const size_t count = active_.size();
    for (size_t i = 0; i < count; ++i) {
        if (Behaviour* behaviour = active_[i]; behaviour != nullptr && behaviour->started_) {
            hook(*behaviour);
        }
    }
    --walking_;
    if (walking_ == 0) {
        Compact();
    }
}

// Closes the holes in order and renumbers the slots: {A, null, B} becomes {A, B}, with B moving
// from slot 2 to 1.
void BehaviourRegistry::Compact() {
    if (holes_ == 0) {
        return;
    }
    size_t kept = 0;
    for (Behaviour* behaviour : active_) {
        if (behaviour != nullptr) {
            behaviour->updateSlot_ = static_cast<int>(kept);
            active_[kept++] = behaviour;
        }
    }
    active_.resize(kept);
    holes_ = 0;
}

}  // namespace engine
