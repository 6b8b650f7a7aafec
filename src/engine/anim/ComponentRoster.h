#pragma once

#include <algorithm>
#include <vector>

namespace engine {

// The enabled components a system drives each frame. Components may leave
// (be disabled or destroyed) while the roster is being walked: they are
// skipped at once and swept out when the walk ends.
template <typename T>
class ComponentRoster {
public:
    void Add(T* component) {
        if (std::find(members_.begin(), members_.end(), component) == members_.end()) {
            members_.push_back(component);
        }
    }

    void Remove(T* component) {
        std::replace(members_.begin(), members_.end(), component, static_cast<T*>(nullptr));
        Sweep();
    }

    template <typename Visit>
    void ForEach(Visit visit) {
        ++walking_;
        for (size_t i = 0; i < members_.size(); ++i) {
            if (T* member = members_[i]) {
                visit(*member);
            }
        }
        --walking_;
        Sweep();
    }

    size_t size() const { return members_.size(); }

private:
    void Sweep() {
        if (walking_ == 0) {
            std::erase(members_, nullptr);
        }
    }

    std::vector<T*> members_;
    int walking_ = 0;
};

}  // namespace engine
