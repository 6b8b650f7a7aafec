#include "WheelieCatch.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace content_tests {
namespace {

// Released anywhere in a window of this width (s), X then W holds the wheelie.
constexpr float kLearnableWindow = 0.35f;

class CatchWindowAt : public testing::TestWithParam<float> {};

TEST_P(CatchWindowAt, IsWideEnoughToLearn) {
    constexpr float kStep = 0.04f;
    const CatchWindow window = SweepCatchWindow(GetParam(), 0.3f, 1.62f, kStep);
    std::printf("catch window at %.0f m/s: %.2f-%.2f s (RealWheelie %.1f-%.1f deg)\n", GetParam(),
                window.start, window.end, window.startAngle, window.endAngle);
    EXPECT_GE(window.Width(kStep), kLearnableWindow - 1e-3f)
        << window.start << " to " << window.end << " s";
}

INSTANTIATE_TEST_SUITE_P(EntrySpeeds, CatchWindowAt, testing::Values(8.0f, 12.0f, 16.0f, 20.0f, 25.0f),
                         [](const auto& info) {
                             return std::to_string(static_cast<int>(info.param)) + "_m_s";
                         });

// The table for tuning: every 0.02 s of release time at each entry speed.
TEST(CatchWindowTable, DISABLED_EveryReleaseTime) {
    for (float speed : {8.0f, 12.0f, 16.0f, 20.0f, 25.0f}) {
        std::vector<CatchOutcome> outcomes;
        const CatchWindow window = SweepCatchWindow(speed, 0.3f, 1.6f, 0.02f, &outcomes);
        std::string row;
        for (const CatchOutcome& outcome : outcomes) {
            row += outcome.held ? '#' : '.';
        }
        std::printf("%4.0f m/s %s  window %.2f-%.2f s, RealWheelie %.1f-%.1f deg\n", speed,
                    row.c_str(), window.start, window.end, window.startAngle, window.endAngle);
    }
}

}  // namespace
}  // namespace content_tests
