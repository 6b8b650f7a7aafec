#pragma once

#include "engine/math/Color.h"

#include <vector>

namespace engine {

struct GradientKey {
    float time = 0.0f;
    Color color = Colors::white;
};

// Colour (with alpha) along [0, 1], blended linearly between keys and held
// beyond the first and last.
class Gradient {
public:
    Gradient() = default;
    Gradient(Color start, Color end) : keys_{{0.0f, start}, {1.0f, end}} {}
    // Keys in any order; they are kept sorted by time.
    explicit Gradient(std::vector<GradientKey> keys);

    Color Evaluate(float time) const;
    const std::vector<GradientKey>& keys() const { return keys_; }

private:
    std::vector<GradientKey> keys_{{0.0f, Colors::white}, {1.0f, Colors::white}};
};

}  // namespace engine
