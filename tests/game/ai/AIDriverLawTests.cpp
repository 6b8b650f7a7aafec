#include "game/ai/BaseAIControl.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// desired = MinSpeed + k * (limit - MinSpeed) with MinSpeed 6 and a limit of 80.
float DesiredAt(float degrees) {
    return 6.0f + game::BaseAIControl::TurnSpeedFactor(degrees, 30.0f) * 74.0f;
}

TEST(AIDriverLaws, TurnSpeedFallsWithTheTurnAndStaysLowInSharpTurns) {
    struct Case {
        float degrees;
        float desired;
    };
    // A sharp turn keeps the car at its low speed; it does not speed up again.
    for (const Case c : {Case{0.0f, 80.0f}, Case{15.0f, 43.0f}, Case{-15.0f, 43.0f}, Case{30.0f, 6.0f},
                         Case{60.0f, 6.0f}, Case{150.0f, 6.0f}}) {
        EXPECT_NEAR(DesiredAt(c.degrees), c.desired, 1e-3f) << c.degrees;
    }
}

TEST(AIDriverLaws, PedalBringsSpeedToTheDesiredOne) {
    struct Case {
        float desired;
        float speed;
        float pedal;
    };
    for (const Case c : {Case{20.0f, 40.0f, -0.5f}, Case{20.0f, 0.0f, 1.0f}, Case{0.0f, 0.0f, 0.0f},
                         Case{80.0f, 10.0f, 1.0f}, Case{0.0f, 30.0f, -1.0f}, Case{12.0f, 10.0f, 0.2f}}) {
        const float pedal = game::BaseAIControl::PedalFor(c.desired, c.speed);
        EXPECT_FALSE(std::isnan(pedal));
        EXPECT_NEAR(pedal, c.pedal, 1e-5f) << c.desired << " at " << c.speed;
    }
}

}  // namespace
