/*
 * Feeds map values into RideReadout::Of and checks the gauge text and fill that come back. A
 * parameter table covers rounding, clamping and non-finite input, and a separate test covers
 * equality of whole readouts. The cases share no state, so a new row can be added without touching
 * the others.
 */
#include "game/feedback/RideReadout.h"

#include <gtest/gtest.h>

#include <limits>

namespace feedback_tests {
namespace {

using game::RideReadout;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

struct ReadoutCase {
    float map;
    const char* mapText;
    float fill;
};

class ReadoutText : public testing::TestWithParam<ReadoutCase> {};

TEST_P(ReadoutText, ShowsTheWheelieGaugeInItsSteps) {
    const ReadoutCase& c = GetParam();
    const RideReadout readout = RideReadout::Of(c.map);
    EXPECT_EQ(readout.MapText(), c.mapText);
    EXPECT_FLOAT_EQ(readout.MapFill(), c.fill);
}

// Finite values outside the range clamp to its ends, so 1.7 reads 100% and -0.2 reads 0%. Infinity
// is expected to empty the gauge as NaN does, not to fill it, so it must not go through the same
// clamp as 1.7.
INSTANTIATE_TEST_SUITE_P(Table, ReadoutText,
                         testing::Values(ReadoutCase{0.0f, "Wheelie 0%", 0.0f},
                                         ReadoutCase{0.25f, "Wheelie 25%", 0.25f},
                                         // Halves of a hundredth round to even.
                                         ReadoutCase{0.125f, "Wheelie 12%", 0.12f},
                                         ReadoutCase{0.999f, "Wheelie 100%", 1.0f},
                                         ReadoutCase{0.5f, "Wheelie 50%", 0.5f},
                                         ReadoutCase{1.7f, "Wheelie 100%", 1.0f},
                                         ReadoutCase{-0.2f, "Wheelie 0%", 0.0f},
                                         ReadoutCase{kNaN, "Wheelie 0%", 0.0f},
                                         ReadoutCase{kInfinity, "Wheelie 0%", 0.0f}));

TEST(RideReadout, ReadoutsThatLookTheSameCompareEqual) {
    // 30.1 and 29.9 hundredths both round to 30, so equality follows what is shown and not the raw
    // input.
    EXPECT_EQ(RideReadout::Of(0.301f), RideReadout::Of(0.299f));
    EXPECT_NE(RideReadout::Of(0.30f), RideReadout::Of(0.31f));
}

}  // namespace
}  // namespace feedback_tests
