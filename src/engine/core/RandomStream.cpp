/*
 * Draws go through NextBits, which advances the 64-bit state by one linear congruential step and
 * scrambles the old state into 32 bits.
 */
#include "engine/core/RandomStream.h"

namespace engine {
namespace {

constexpr uint64_t kMultiplier = 6364136223846793005ull;
constexpr uint64_t kIncrement = 1442695040888963407ull;

}  // namespace

RandomStream::RandomStream(uint64_t seed) {
    Seed(seed);
}

void RandomStream::Seed(uint64_t seed) {
    state_ = 0;
    NextBits();
    state_ += seed;
    NextBits();
}

uint32_t RandomStream::NextBits() {
    uint64_t old = state_;
    state_ = old * kMultiplier + kIncrement;
    auto xorShifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rotation = static_cast<uint32_t>(old >> 59u);
    // Rotates right; the mask turns a left shift by 32, undefined when rotation is 0, into 0.
    return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

float RandomStream::value() {
    // 24 random bits map exactly onto the floats of [0, 1).
    return static_cast<float>(NextBits() >> 8) * (1.0f / 16777216.0f);
}

float RandomStream::Range(float min, float max) {
    return min + (max - min) * value();
}

int RandomStream::Range(int min, int max) {
    // An empty range draws nothing, so the stream does not advance.
    if (max <= min) {
        return min;
    }
    // Widened first because max - min can overflow int; with span 10, bits of 0x80000000 give
    // offset 5.
    auto span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    // Multiply-shift maps 32 bits onto the span without the bias of a modulo.
    auto offset = static_cast<int64_t>((static_cast<uint64_t>(NextBits()) * span) >> 32);
    return static_cast<int>(min + offset);
}

}  // namespace engine
