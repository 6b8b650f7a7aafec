#pragma once

#include <functional>
#include <utility>

namespace game {

// Calls a plain callback only when one is set.
struct ActionExtentions {
    template <typename... Args>
    static void SafeInvoke(const std::function<void(Args...)>& action, Args... args) {
        if (action) {
            action(std::forward<Args>(args)...);
        }
    }
};

}  // namespace game
