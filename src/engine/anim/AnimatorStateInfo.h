#pragma once

#include <string_view>

namespace engine {

// What a layer is playing. A default-constructed info (no controller, no
// next state) matches no name.
struct AnimatorStateInfo {
    int shortNameHash = 0;
    // Hash of "Layer.State".
    int fullPathHash = 0;
    int tagHash = 0;
    // Whole cycles played plus the fraction of the current one.
    float normalizedTime = 0.0f;
    float length = 0.0f;
    float speed = 1.0f;
    bool loop = false;
    bool valid = false;

    // Accepts "State" or "Layer.State".
    bool IsName(std::string_view name) const;
    bool IsTag(std::string_view tag) const;
};

}  // namespace engine
