#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Identifies one handler added to an Event, for removing it again.
struct EventHandle {
    uint64_t id = 0;
    bool valid() const { return id != 0; }
};

// A multicast callback. Handlers may add or remove handlers (themselves included)
// while the event is being invoked: removed handlers are not called again, and
// handlers added during an invocation first run at the next one. Invoking an
// event without handlers does nothing.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    EventHandle Add(Handler handler) {
        if (!handler) {
            return {};
        }
        auto entry = std::make_shared<Entry>(Entry{nextId_++, std::move(handler), true});
        entries_.push_back(entry);
        return {entry->id};
    }

    void Remove(EventHandle handle) {
        for (auto& entry : entries_) {
            if (entry && entry->id == handle.id) {
                entry->live = false;
                entry.reset();
            }
        }
        CompactIfIdle();
    }

    void Clear() {
        for (auto& entry : entries_) {
            if (entry) {
                entry->live = false;
            }
            entry.reset();
        }
        CompactIfIdle();
    }

    void Invoke(Args... args) {
        ++invokeDepth_;
        const size_t count = entries_.size();
        for (size_t i = 0; i < count; ++i) {
            // Holding a reference keeps the handler alive even if it removes itself.
            std::shared_ptr<Entry> entry = entries_[i];
            if (entry && entry->live) {
                entry->handler(args...);
            }
        }
        --invokeDepth_;
        CompactIfIdle();
    }

    bool empty() const {
        for (const auto& entry : entries_) {
            if (entry && entry->live) {
                return false;
            }
        }
        return true;
    }

    size_t size() const {
        size_t live = 0;
        for (const auto& entry : entries_) {
            live += (entry && entry->live) ? 1 : 0;
        }
        return live;
    }

private:
    struct Entry {
        uint64_t id;
        Handler handler;
        bool live;
    };

    void CompactIfIdle() {
        if (invokeDepth_ > 0) {
            return;
        }
        std::erase_if(entries_, [](const std::shared_ptr<Entry>& entry) { return !entry; });
    }

    std::vector<std::shared_ptr<Entry>> entries_;
    uint64_t nextId_ = 1;
    int invokeDepth_ = 0;
};

}  // namespace engine
