/*
 * Sorts the keys once at construction, so evaluation can take the first key not before the given
 * time and blend from its predecessor.
 */
#include "engine/render/Gradient.h"

#include <algorithm>

namespace engine {

Gradient::Gradient(std::vector<GradientKey> keys) : keys_(std::move(keys)) {
    // Evaluate reads the front and back keys, so one must exist.
    if (keys_.empty()) {
        keys_ = {{0.0f, Colors::white}};
    }
    // Stable, so of two keys sharing a time the one given first ends one blend and the other
    // starts the next: a hard step.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const GradientKey& a, const GradientKey& b) { return a.time < b.time; });
}

Color Gradient::Evaluate(float time) const {
    if (time <= keys_.front().time) {
        return keys_.front().color;
    }
    for (size_t i = 1; i < keys_.size(); ++i) {
        const GradientKey& before = keys_[i - 1];
        const GradientKey& after = keys_[i];
        if (time <= after.time) {
            float span = after.time - before.time;
            float t = span > 0.0f ? (time - before.time) / span : 1.0f;
            return Lerp(before.color, after.color, t);
        }
    }
    return keys_.back().color;
}

}  // namespace engine
