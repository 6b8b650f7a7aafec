/*
 * Checks that a RandomStream keeps its own state and that, for the same seed, it draws the same
 * sequence as the shared Random.
 */
#include "engine/core/Random.h"
#include "engine/core/RandomStream.h"

#include <gtest/gtest.h>

namespace {

TEST(RandomStream, AStreamIsUntouchedByTheSharedStreamAndByOtherStreams) {
    engine::RandomStream first(42);
    engine::RandomStream second(42);
    engine::Random::InitState(42);
    for (int i = 0; i < 5; ++i) {
        engine::Random::value();
        engine::RandomStream(7).value();
    }
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(first.NextBits(), second.NextBits()) << i;
    }
}

TEST(RandomStream, ASeededStreamDrawsWhatTheSharedStreamDrawsForThatSeed) {
    engine::RandomStream stream(1234);
    engine::Random::InitState(1234);
    for (int i = 0; i < 50; ++i) {
        // Both sides must make the same draws in the same order, or the sequences drift apart.
        ASSERT_EQ(stream.value(), engine::Random::value());
        ASSERT_EQ(stream.Range(-3, 9), engine::Random::Range(-3, 9));
    }
    engine::RandomStream other(1235);
    // A new stream is made because the one above has moved on; first draws are compared.
    EXPECT_NE(engine::RandomStream(1234).NextBits(), other.NextBits());
}

}  // namespace
