#include "game/feedback/RideReadout.h"

#include <gtest/gtest.h>

#include <limits>

namespace feedback_tests {
namespace {

using game::RideReadout;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

struct ReadoutCase {
    float speedKmh;
    int gear;
    bool shifting;
    float map;
    const char* speedText;
    const char* gearText;
    const char* mapText;
    float fill;
};

class ReadoutText : public testing::TestWithParam<ReadoutCase> {};

TEST_P(ReadoutText, ShowsTheVehicleStateInItsSteps) {
    const ReadoutCase& c = GetParam();
    const RideReadout readout = RideReadout::Of(c.speedKmh, c.gear, c.shifting, c.map);
    EXPECT_EQ(readout.SpeedText(), c.speedText);
    EXPECT_EQ(readout.GearText(), c.gearText);
    EXPECT_EQ(readout.MapText(), c.mapText);
    EXPECT_FLOAT_EQ(readout.MapFill(), c.fill);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReadoutText,
    testing::Values(ReadoutCase{0.0f, 0, false, 0.0f, "0 km/h", "N", "Wheelie 0%", 0.0f},
                    ReadoutCase{36.4f, 1, false, 0.25f, "36 km/h", "1", "Wheelie 25%", 0.25f},
                    // Halves round to even, in the speed and in Map's hundredths.
                    ReadoutCase{12.5f, 2, false, 0.125f, "12 km/h", "2", "Wheelie 12%", 0.12f},
                    ReadoutCase{13.5f, 3, false, 0.999f, "14 km/h", "3", "Wheelie 100%", 1.0f},
                    ReadoutCase{5.2f, -1, false, 0.0f, "5 km/h", "R", "Wheelie 0%", 0.0f},
                    // A gear change in progress reads neutral.
                    ReadoutCase{80.0f, 4, true, 0.5f, "80 km/h", "N", "Wheelie 50%", 0.5f},
                    ReadoutCase{251.0f, 6, false, 1.7f, "251 km/h", "6", "Wheelie 100%", 1.0f},
                    ReadoutCase{-3.0f, -1, false, -0.2f, "3 km/h", "R", "Wheelie 0%", 0.0f},
                    ReadoutCase{kNaN, 1, false, kNaN, "0 km/h", "1", "Wheelie 0%", 0.0f},
                    ReadoutCase{kInfinity, 5, false, kInfinity, "0 km/h", "5", "Wheelie 0%", 0.0f},
                    ReadoutCase{1e9f, 5, false, 1.0f, "10000 km/h", "5", "Wheelie 100%", 1.0f}));

TEST(RideReadout, ReadoutsThatLookTheSameCompareEqual) {
    EXPECT_EQ(RideReadout::Of(36.2f, 2, false, 0.301f), RideReadout::Of(35.9f, 2, false, 0.299f));
    EXPECT_NE(RideReadout::Of(36.2f, 2, false, 0.30f), RideReadout::Of(37.2f, 2, false, 0.30f));
    EXPECT_NE(RideReadout::Of(36.2f, 2, false, 0.30f), RideReadout::Of(36.2f, 2, true, 0.30f));
    EXPECT_NE(RideReadout::Of(36.2f, 2, false, 0.30f), RideReadout::Of(36.2f, 2, false, 0.31f));
}

}  // namespace
}  // namespace feedback_tests
