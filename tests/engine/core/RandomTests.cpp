/*
 * Checks the shared random generator for repeatability, bounds and empty input. The generator is
 * static state, so the sequence and range tests seed it first and do not depend on which tests ran
 * earlier.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <vector>

using engine::Random;

namespace {

TEST(Random, SameSeedGivesTheSameSequence) {
    Random::InitState(42);
    std::vector<float> first;
    for (int i = 0; i < 8; ++i) {
        first.push_back(Random::value());
    }
    Random::InitState(42);
    for (float expected : first) {
        EXPECT_EQ(Random::value(), expected);
    }
    Random::InitState(43);
    EXPECT_NE(Random::value(), first[0]);
}

TEST(Random, RangesStayInsideTheirBounds) {
    Random::InitState(7);
    // One slot per possible result of Range(10, 15): the upper bound is exclusive for ints, so 10
    // to 14 map to slots 0 to 4.
    std::vector<int> seen(5, 0);
    for (int i = 0; i < 10000; ++i) {
        float unit = Random::value();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LT(unit, 1.0f);
        float ranged = Random::Range(-2.0f, 3.0f);
        ASSERT_GE(ranged, -2.0f);
        ASSERT_LE(ranged, 3.0f);
        int whole = Random::Range(10, 15);
        ASSERT_GE(whole, 10);
        ASSERT_LT(whole, 15);
        ++seen[static_cast<size_t>(whole - 10)];
    }
    for (int count : seen) {
        // 10000 draws over 5 values average 2000 each, so 1800 allows a 10 percent shortfall. The
        // fixed seed keeps the outcome repeatable.
        EXPECT_GT(count, 1800) << "every value of the int range comes up about equally";
    }
}

TEST(Random, EmptyIntRangeGivesItsMinimumAndEmptyListsPickNothing) {
    EXPECT_EQ(Random::Range(5, 5), 5);
    // A reversed range is treated like an empty one and yields its first argument.
    EXPECT_EQ(Random::Range(5, 2), 5);
    std::vector<int> none;
    EXPECT_EQ(Random::Pick(none), nullptr);
    std::vector<int> one{9};
    ASSERT_NE(Random::Pick(one), nullptr);
    EXPECT_EQ(*Random::Pick(one), 9);
}

}  // namespace
