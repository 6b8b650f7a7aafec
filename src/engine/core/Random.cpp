#include "engine/core/Random.h"

#include "engine/core/RandomStream.h"

namespace engine {
namespace {

// Before InitState the stream starts from PCG32's published default state.
RandomStream& SharedStream() {
    static RandomStream stream;
    return stream;
}

}  // namespace

void Random::InitState(uint64_t seed) {
    SharedStream().Seed(seed);
}

uint32_t Random::NextBits() {
    return SharedStream().NextBits();
}

float Random::value() {
    return SharedStream().value();
}

float Random::Range(float min, float max) {
    return SharedStream().Range(min, max);
}

int Random::Range(int min, int max) {
    return SharedStream().Range(min, max);
}

}  // namespace engine
