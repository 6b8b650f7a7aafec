#include <array>
#include <cstdint>
#include <utility>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

// The lattice hash: a fixed shuffle of 0..255, repeated so that two lookups never need a wrap.
// It is built from a fixed seed at compile time, so the noise is the same on every run and
// every platform.
constexpr std::array<std::uint8_t, 512> MakePermutation() {
    std::array<std::uint8_t, 256> shuffle{};
    for (int i = 0; i < 256; ++i) {
        shuffle[i] = static_cast<std::uint8_t>(i);
    }
    std::uint32_t state = 0x2545F491u;
    for (int i = 255; i > 0; --i) {
        state = state * 1664525u + 1013904223u;
        const auto j = static_cast<int>((state >> 8) % static_cast<std::uint32_t>(i + 1));
        std::swap(shuffle[i], shuffle[j]);
    }
    std::array<std::uint8_t, 512> table{};
    for (int i = 0; i < 512; ++i) {
        table[i] = shuffle[i & 255];
    }
    return table;
}

constexpr std::array<std::uint8_t, 512> kPermutation = MakePermutation();

// Quintic fade: zero first and second derivatives at the lattice points, so the noise has no
// visible creases.
float Fade(float t) {
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

// Dot product of the offset (x, y) with one of eight gradients chosen by the hash.
float Gradient(std::uint8_t hash, float x, float y) {
    switch (hash & 7) {
        case 0:
            return x + y;
        case 1:
            return -x + y;
        case 2:
            return x - y;
        case 3:
            return -x - y;
        case 4:
            return x;
        case 5:
            return -x;
        case 6:
            return y;
        default:
            return -y;
    }
}

// Cells are hashed as unsigned so that the neighbour of the last int cell wraps instead of
// overflowing.
std::uint8_t CornerHash(std::uint32_t cellX, std::uint32_t cellY) {
    return kPermutation[kPermutation[cellX & 255u] + (cellY & 255u)];
}

}  // namespace

// Gradient noise on the integer lattice. With gradients no longer than sqrt(2) the raw value
// stays within [-1, 1]; it is remapped to [0, 1] and clamped against rounding.
float Mathf::PerlinNoise(float x, float y) {
    if (!IsFinite(x) || !IsFinite(y)) {
        return 0.5f;
    }
    const float floorX = Floor(x);
    const float floorY = Floor(y);
    const auto cellX = static_cast<std::uint32_t>(FloorToInt(floorX));
    const auto cellY = static_cast<std::uint32_t>(FloorToInt(floorY));
    const float dx = x - floorX;
    const float dy = y - floorY;
    const float u = Fade(dx);
    const float v = Fade(dy);

    const float bottom = LerpUnclamped(Gradient(CornerHash(cellX, cellY), dx, dy),
                                       Gradient(CornerHash(cellX + 1u, cellY), dx - 1.0f, dy), u);
    const float top =
        LerpUnclamped(Gradient(CornerHash(cellX, cellY + 1u), dx, dy - 1.0f),
                      Gradient(CornerHash(cellX + 1u, cellY + 1u), dx - 1.0f, dy - 1.0f), u);
    return Clamp01((LerpUnclamped(bottom, top, v) + 1.0f) * 0.5f);
}

}  // namespace engine
