#include "WheelieCatch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace content_tests {
namespace {

// Release times (s after pressing X) every one of which, at every entry
// speed, catches the wheelie: a window of 0.36 s a player can learn.
constexpr float kWindowStart = 0.76f;
constexpr float kWindowEnd = 1.12f;
constexpr float kReleaseStep = 0.02f;
static_assert(kWindowEnd - kWindowStart >= 0.35f);

// The window is swept in three parts per speed so each test stays short.
struct CatchSlice {
    float entrySpeed;  // m/s
    float first;       // first release time of the slice, s
    float last;        // last release time of the slice, s
};

class CatchWindowSlice : public testing::TestWithParam<CatchSlice> {};

TEST_P(CatchWindowSlice, EveryReleaseInTheWindowHoldsTheWheelie) {
    const CatchSlice slice = GetParam();
    const int count = static_cast<int>(std::lround((slice.last - slice.first) / kReleaseStep)) + 1;
    std::string row;
    for (int i = 0; i < count; ++i) {
        const float release = slice.first + kReleaseStep * static_cast<float>(i);
        const CatchOutcome outcome = TryCatch({slice.entrySpeed, release});
        row += outcome.held ? '#' : '.';
        EXPECT_TRUE(outcome.held) << "released " << release << " s after X at " << slice.entrySpeed
                                  << " m/s, RealWheelie " << outcome.releaseAngle << ", gauge "
                                  << outcome.releaseMap;
        if (i == 0 || i == count - 1) {
            std::printf("%.0f m/s, release at %.2f s: RealWheelie %.1f deg, gauge %.2f\n",
                        slice.entrySpeed, release, outcome.releaseAngle, outcome.releaseMap);
        }
    }
    std::printf("%.0f m/s, %.2f-%.2f s: %s\n", slice.entrySpeed, slice.first, slice.last,
                row.c_str());
}

// Where the second and third parts of the window start.
constexpr float kSecondPart = 0.88f;
constexpr float kThirdPart = 1.0f;

std::vector<CatchSlice> WindowSlices() {
    std::vector<CatchSlice> slices;
    for (float speed : {8.0f, 12.0f, 16.0f, 20.0f, 25.0f}) {
        slices.push_back({speed, kWindowStart, kSecondPart - kReleaseStep});
        slices.push_back({speed, kSecondPart, kThirdPart - kReleaseStep});
        slices.push_back({speed, kThirdPart, kWindowEnd});
    }
    return slices;
}

INSTANTIATE_TEST_SUITE_P(
    EntrySpeeds, CatchWindowSlice, testing::ValuesIn(WindowSlices()), [](const auto& info) {
        return std::to_string(static_cast<int>(info.param.entrySpeed)) + "_m_s_from_" +
               std::to_string(static_cast<int>(std::lround(info.param.first * 100.0f)));
    });

// Outside the window the wheelie is lost as a player would lose it: let go
// too early the front falls back, too late it runs into the tail scrape and
// throws the rider.
struct MissCase {
    const char* name;
    float entrySpeed;
    float releaseAfter;
    bool crashes;
};

class CatchMissed : public testing::TestWithParam<MissCase> {};

TEST_P(CatchMissed, TheFrontIsLost) {
    const MissCase miss = GetParam();
    const CatchOutcome outcome = TryCatch({miss.entrySpeed, miss.releaseAfter});
    EXPECT_FALSE(outcome.held) << miss.name;
    EXPECT_EQ(outcome.crashed, miss.crashes) << miss.name;
}

INSTANTIATE_TEST_SUITE_P(Edges, CatchMissed,
                         testing::Values(MissCase{"TooEarlyAt12", 12.0f, 0.5f, false},
                                         MissCase{"TooLateAt12", 12.0f, 1.4f, true},
                                         MissCase{"TooEarlyAt25", 25.0f, 0.5f, false},
                                         MissCase{"TooLateAt25", 25.0f, 1.4f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace content_tests
