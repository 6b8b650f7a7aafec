#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace game {

// A priority queue kept as an unordered list: the police graph has a few dozen nodes, so a
// linear search for the minimum costs less than keeping a heap in order. Among equal
// priorities the item queued first comes out first.
template <typename T>
class SimplePriorityQueue {
public:
    void Enqueue(T item, float priority) { entries_.push_back({std::move(item), priority}); }

    // Adds the item, or lowers its priority in place when the new one is strictly smaller.
    void EnqueueOrUpdate(const T& item, float priority) {
        for (Entry& entry : entries_) {
            if (entry.item == item) {
                if (priority < entry.priority) {
                    entry.priority = priority;
                }
                return;
            }
        }
        Enqueue(item, priority);
    }

    // The item of smallest priority; the queue must not be empty.
    T Dequeue() {
        size_t best = 0;
        for (size_t i = 1; i < entries_.size(); ++i) {
            if (entries_[i].priority < entries_[best].priority) {
                best = i;
            }
        }
        T item = std::move(entries_[best].item);
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(best));
        return item;
    }

    int Count() const { return static_cast<int>(entries_.size()); }

private:
    struct Entry {
        T item;
        float priority;
    };
    std::vector<Entry> entries_;
};

}  // namespace game
