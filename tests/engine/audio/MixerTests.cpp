/*
 * Checks how volumes given in decibels become group gains, and which requests a mixer refuses. A
 * volume goes in under an exposed parameter name and comes out as the gain of the group, with the
 * gains of its parents multiplied in. Each mixer test creates its own world and mixers, so names
 * and levels do not carry over.
 */
#include "engine/audio/Decibels.h"
#include "engine/audio/Mixer.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct LevelCase {
    float decibels;
    // Amplitude gain, 10^(dB/20), so -20 dB gives 0.1. From -80 dB down silence is expected
    // instead of the formula's 0.0001, and positive infinity stops at 10, which is +20 dB.
    float expectedGain;
};

class MixerLevel : public ::testing::TestWithParam<LevelCase> {};

TEST_P(MixerLevel, ExposedParameterSetsTheGroupGain) {
    testing_support::HeadlessWorld world;
    auto mixer = engine::Mixer::Create("Game");
    auto music = mixer->AddGroup("Music");
    ASSERT_TRUE(mixer->ExposeVolume(music, "MusicVolume"));
    // Succeeds for the out-of-range cases as well: they are limited, not refused, and the value
    // read back below has to lie within the range.
    ASSERT_TRUE(mixer->SetFloat("MusicVolume", GetParam().decibels));
    EXPECT_NEAR(music->Gain(), GetParam().expectedGain, 1e-4);
    float read = 0.0f;
    ASSERT_TRUE(mixer->GetFloat("MusicVolume", read));
    EXPECT_LE(read, engine::Decibels::kMaximum);
    EXPECT_GE(read, engine::Decibels::kSilence);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, MixerLevel,
    ::testing::Values(LevelCase{0.0f, 1.0f}, LevelCase{-6.0f, 0.501187f}, LevelCase{-20.0f, 0.1f},
                      LevelCase{6.0f, 1.995262f}, LevelCase{-79.0f, 1.122018e-4f},
                      LevelCase{-80.0f, 0.0f}, LevelCase{-120.0f, 0.0f},
                      // 20·log10(0) from a slider at zero is silence.
                      LevelCase{-std::numeric_limits<float>::infinity(), 0.0f},
                      LevelCase{std::numeric_limits<float>::infinity(), 10.0f}));

TEST(Mixer, GroupsMultiplyTheirParentsGains) {
    testing_support::HeadlessWorld world;
    auto mixer = engine::Mixer::Create("Game");
    auto effects = mixer->AddGroup("Effects");
    auto engines = mixer->AddGroup("Engines", effects);
    mixer->ExposeVolume(mixer->master(), "MasterVolume");
    mixer->ExposeVolume(effects, "EffectsVolume");
    mixer->SetFloat("MasterVolume", -6.0f);
    mixer->SetFloat("EffectsVolume", -14.0f);
    // Gains multiply, so decibels add: -6 and -14 make -20 dB, or 0.501 × 0.1995 ≈ 0.1. The
    // engines group has no volume set and contributes a factor of 1.
    EXPECT_NEAR(engines->Gain(), std::pow(10.0f, -20.0f / 20.0f), 1e-5);
    EXPECT_EQ(engines->parent(), effects);
    // Asking for an existing name returns that group, even when no parent is given.
    EXPECT_EQ(mixer->AddGroup("Engines"), engines);
    mixer->SetFloat("MasterVolume", -80.0f);
    EXPECT_EQ(engines->Gain(), 0.0f);
}

TEST(Mixer, UnknownParameterAndNaNChangeNothing) {
    testing_support::HeadlessWorld world;
    auto mixer = engine::Mixer::Create("Game");
    auto music = mixer->AddGroup("Music");
    mixer->ExposeVolume(music, "MusicVolume");
    mixer->SetFloat("MusicVolume", -10.0f);
    // Differs from the exposed name only in the case of the v, so matching is case-sensitive.
    EXPECT_FALSE(mixer->SetFloat("Musicvolume", 0.0f));
    EXPECT_FALSE(mixer->SetFloat("MusicVolume", std::numeric_limits<float>::quiet_NaN()));
    float read = 0.0f;
    EXPECT_FALSE(mixer->GetFloat("Nothing", read));
    ASSERT_TRUE(mixer->GetFloat("MusicVolume", read));
    EXPECT_EQ(read, -10.0f);
    EXPECT_TRUE(world.log().Contains("no exposed parameter 'Musicvolume'"));
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "NaN"));
}

TEST(Mixer, ParameterNamesAndGroupsBelongToOneMixer) {
    testing_support::HeadlessWorld world;
    auto mixer = engine::Mixer::Create("Game");
    auto other = engine::Mixer::Create("Other");
    auto music = mixer->AddGroup("Music");
    auto voices = mixer->AddGroup("Voices");
    EXPECT_TRUE(mixer->ExposeVolume(music, "Volume"));
    EXPECT_FALSE(mixer->ExposeVolume(voices, "Volume"));
    // This name is still free in the other mixer, so the refusal is due to the group's owner.
    EXPECT_FALSE(other->ExposeVolume(music, "MusicVolume"));
    EXPECT_EQ(other->AddGroup("Child", music), nullptr);
}

TEST(Decibels, GainAndDecibelsRoundTrip) {
    for (float gain : {1.0f, 0.5f, 0.25f, 0.001f}) {
        EXPECT_NEAR(engine::Decibels::ToGain(engine::Decibels::FromGain(gain)), gain, 1e-5f);
    }
    // The logarithm of 0 is negative infinity, so zero gain maps to the floor value.
    EXPECT_EQ(engine::Decibels::FromGain(0.0f), engine::Decibels::kSilence);
}

}  // namespace
