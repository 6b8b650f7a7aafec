/*
 * Checks the speaker wall's arithmetic without playing sound: the cone offsets for a given
 * loudness and time, and the loudness worked out from a hand-filled sample buffer.
 */
#include "game/vehicle/Paredao.h"

#include "engine/core/GameObject.h"

#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

TEST(SpeakerWall, ConesShakeWithTheLoudnessAndNeverSinkBelowTheirRest) {
    testing_support::HeadlessWorld world;
    auto* wall = engine::GameObject::Create("Wall")->AddComponent<game::Paredao>();
    // At a quarter period the sine is 1, at three quarters -1. The expected up.z is loudness times
    // sine, held to 0..1: 0.5 gives 0.5, 4 gives 1 and the downstroke 0.
    const float quarter = std::numbers::pi_v<float> / (2.0f * wall->vibrationSpeed);
    const struct {
        float amplitude;
        float time;
    } cases[] = {
        {0.0f, quarter}, {0.5f, quarter}, {1.0f, quarter}, {1.0f, 3.0f * quarter}, {4.0f, quarter}};
    for (const auto& c : cases) {
        const engine::Vector3 up = wall->VerticalOffset(c.amplitude, c.time);
        const engine::Vector3 forward = wall->HorizontalOffset(c.amplitude, c.time);
        const float wave = std::sin(wall->vibrationSpeed * c.time);
        EXPECT_NEAR(up.x, wall->lateralVibrationIntensityVertical * c.amplitude * wave, 1e-4f);
        EXPECT_GE(up.z, 0.0f);
        EXPECT_LE(up.z, wall->maxDistanceUpZ);
        EXPECT_GE(forward.y, 0.0f);
        EXPECT_LE(forward.y, wall->forwardMaxY);
        EXPECT_NEAR(up.z, std::fmin(std::fmax(c.amplitude * wave, 0.0f), 1.0f), 1e-4f);
    }
}

TEST(SpeakerWall, LoudnessIsTheMeanLevelOfTheFirstSamples) {
    testing_support::HeadlessWorld world;
    auto* wall = engine::GameObject::Create("Wall")->AddComponent<game::Paredao>();
    for (size_t i = 0; i < wall->audioDataBuffer.size(); ++i) {
        // Loud beyond the measured window, alternating sign inside it.
        wall->audioDataBuffer[i] =
            i < game::Paredao::kLoudnessSamples ? (i % 2 == 0 ? 0.5f : -0.25f) : 1.0f;
    }
    // The mean is taken over absolute values: (0.5 + 0.25) / 2 = 0.375. A signed mean would give
    // 0.125, and samples beyond the window would raise the result.
    EXPECT_FLOAT_EQ(wall->Loudness(), 0.375f);
}

}  // namespace
