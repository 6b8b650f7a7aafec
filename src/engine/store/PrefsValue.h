#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace engine {

// One stored preference: the store keeps the type it was written with.
using PrefsValue = std::variant<int, float, std::string>;

// Looks keys up by string_view, so that a Get never builds a std::string.
struct PrefsKeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const {
        return std::hash<std::string_view>{}(key);
    }
};

using PrefsEntries = std::unordered_map<std::string, PrefsValue, PrefsKeyHash, std::equal_to<>>;

}  // namespace engine
