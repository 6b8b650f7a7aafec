#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// The one source of randomness of a run. Seeded from --seed, so the same binary,
// seed and input give the same run. A permuted congruential generator (PCG32):
// small, fast and identical on every platform, unlike the standard distributions.
class Random {
public:
    static void InitState(uint64_t seed);

    // Uniform in [0, 1).
    static float value();

    // Uniform in [min, max] for floats.
    static float Range(float min, float max);

    // Uniform in [min, max) for ints; min when max <= min.
    static int Range(int min, int max);

    // A uniformly chosen element, or nullptr for an empty list.
    template <typename T>
    static const T* Pick(std::span<const T> items) {
        if (items.empty()) {
            return nullptr;
        }
        return &items[static_cast<size_t>(Range(0, static_cast<int>(items.size())))];
    }

    template <typename T>
    static const T* Pick(const std::vector<T>& items) {
        return Pick(std::span<const T>(items));
    }

private:
    static uint32_t NextBits();
};

}  // namespace engine
