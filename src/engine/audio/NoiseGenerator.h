#pragma once

#include <cstdint>

namespace engine {

// White noise for sound synthesis. Audio makes its own noise rather than
// drawing on Random, so that whether sound is mixed (and how much) never
// shifts the game's random sequence.
class NoiseGenerator {
public:
    explicit NoiseGenerator(uint32_t seed = 0x9e3779b9u) : state_(seed != 0 ? seed : 1u) {}

    // Uniform in [-1, 1).
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_ >> 8) * (2.0f / 16777216.0f) - 1.0f;
    }

private:
    uint32_t state_;
};

}  // namespace engine
