#pragma once

#include <cstdint>

namespace engine {

// One stream of pseudo-random numbers with its own state: a permuted
// congruential generator (PCG32), small, fast and identical on every
// platform. The run's shared stream (Random) is one of these; content that
// must come out the same whatever the run's seed (a generated city) keeps its
// own.
class RandomStream {
public:
    // Starts from PCG32's published default state.
    RandomStream() = default;
    explicit RandomStream(uint64_t seed);

    void Seed(uint64_t seed);
    uint32_t NextBits();

    // Uniform in [0, 1).
    float value();
    // Uniform in [min, max] for floats.
    float Range(float min, float max);
    // Uniform in [min, max) for ints; min when max <= min.
    int Range(int min, int max);

private:
    uint64_t state_ = 0x853c49e6748fea9bull;
};

}  // namespace engine
