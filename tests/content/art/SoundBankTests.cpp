/*
 * Measures the sounds of the bank by their samples instead of comparing them with recordings. A
 * table gives each sound a range of lengths and a range of zero crossings, and two parameterized
 * tests run once per row: one checks level, pitch and repeated lookup, the other how the clip
 * ends. The helpers ahead of them each boil a sample buffer down to one figure. A separate test
 * guards the names, which also label the table's rows in the test output.
 */
#include "content/art/SoundBank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using content::Sound;
using content::SoundBank;

// One row of the table. All four bounds are inclusive, as they are checked with GE and LE.
struct SoundCase {
    Sound sound;
    double minSeconds;
    double maxSeconds;
    // Zero crossings per second of the whole sound, twice its typical pitch.
    double minCrossings;
    double maxCrossings;
};

// Counts the sign changes between neighbouring samples and divides by the length in seconds. Zero
// counts as not negative, so a stretch of silence adds no crossings.
double CrossingsPerSecond(const engine::AudioClip& clip) {
    const std::vector<float>& data = clip.data();
    int crossings = 0;
    for (size_t i = 1; i < data.size(); ++i) {
        crossings += (data[i - 1] < 0.0f) != (data[i] < 0.0f) ? 1 : 0;
    }
    return crossings / clip.length();
}

double Rms(const std::vector<float>& data) {
    double sum = 0.0;
    for (float sample : data) {
        sum += static_cast<double>(sample) * sample;
    }
    return std::sqrt(sum / static_cast<double>(data.size()));
}

// The yardstick for a loop's seam: a jump at the wrap no bigger than one already inside the sound
// does not stand out as a click.
float LargestStep(const std::vector<float>& data) {
    float largest = 0.0f;
    for (size_t i = 1; i < data.size(); ++i) {
        largest = std::max(largest, std::abs(data[i] - data[i - 1]));
    }
    return largest;
}

class SoundBankSound : public ::testing::TestWithParam<SoundCase> {};

TEST_P(SoundBankSound, IsAnAudibleCleanMonoClipOfItsKind) {
    const SoundCase& expected = GetParam();
    auto clip = SoundBank::Get(expected.sound);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), SoundBank::NameOf(expected.sound));
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_GE(clip->length(), expected.minSeconds);
    EXPECT_LE(clip->length(), expected.maxSeconds);
    const auto& data = clip->data();
    const bool finite =
        std::all_of(data.begin(), data.end(), [](float sample) { return std::isfinite(sample); });
    // Stops the test here because a NaN has no order, which would make the peak search below and
    // the figures after it meaningless.
    ASSERT_TRUE(finite);
    // The search compares magnitudes but yields the signed sample, so the outer abs is needed: a
    // clip whose deepest sample is -0.8 has a peak of 0.8.
    const float peak = std::abs(*std::max_element(
        data.begin(), data.end(), [](float a, float b) { return std::abs(a) < std::abs(b); }));
    EXPECT_LE(peak, 0.81f);
    EXPECT_GE(peak, 0.49f);
    EXPECT_GT(Rms(data), 0.02);
    const double crossings = CrossingsPerSecond(*clip);
    EXPECT_GE(crossings, expected.minCrossings);
    EXPECT_LE(crossings, expected.maxCrossings);
    // Compares the pointers, so asking twice must give the same clip object, not an equal copy.
    EXPECT_EQ(SoundBank::Get(expected.sound), clip);
}

TEST_P(SoundBankSound, LoopsCloseWithoutAClickAndOneShotsFadeOut) {
    auto clip = SoundBank::Get(GetParam().sound);
    const auto& data = clip->data();
    const float seam = std::abs(data.front() - data.back());
    if (SoundBank::IsLoop(GetParam().sound)) {
        // In a loop the last sample is followed by the first, so the seam is one more step and is
        // held to the size of the steps inside the clip.
        EXPECT_LE(seam, LargestStep(data));
    } else {
        EXPECT_LT(std::abs(data.back()), 0.01f);
    }
}

// A crossing range is twice a pitch range: the horn's 700 to 1300 means roughly 350 to 650 Hz.
INSTANTIATE_TEST_SUITE_P(Bank, SoundBankSound,
                         ::testing::Values(SoundCase{Sound::Horn, 0.9, 1.1, 700, 1300},
                                           SoundCase{Sound::TyreSqueal, 1.5, 2.5, 2000, 3500},
                                           SoundCase{Sound::TailScrape, 1.5, 2.5, 5000, 25000},
                                           SoundCase{Sound::Spring, 0.4, 0.8, 200, 600},
                                           SoundCase{Sound::Wind, 3.0, 5.0, 50, 1500},
                                           SoundCase{Sound::Click, 0.01, 0.05, 1000, 10000},
                                           SoundCase{Sound::CameraShutter, 0.05, 0.3, 1000, 10000},
                                           SoundCase{Sound::DoorOpen, 0.2, 0.6, 100, 3000},
                                           SoundCase{Sound::DoorClose, 0.2, 0.6, 50, 3000},
                                           SoundCase{Sound::Siren, 3.5, 4.5, 1300, 3000},
                                           SoundCase{Sound::Impact, 0.3, 0.8, 50, 3000},
                                           SoundCase{Sound::Fall, 0.6, 1.5, 50, 6000},
                                           SoundCase{Sound::Backfire, 0.2, 0.5, 300, 4000},
                                           SoundCase{Sound::ExhaustShot, 0.2, 0.5, 300, 5000},
                                           SoundCase{Sound::RollAsphalt, 2.5, 3.5, 600, 5000},
                                           SoundCase{Sound::RollGravel, 1.5, 2.5, 3000, 20000},
                                           SoundCase{Sound::RollDirt, 1.5, 2.5, 200, 4000},
                                           SoundCase{Sound::SkidDirt, 1.5, 2.5, 3000, 15000},
                                           SoundCase{Sound::EngineStart, 0.8, 1.6, 100, 3000},
                                           SoundCase{Sound::EngineStop, 0.8, 1.6, 50, 3000},
                                           SoundCase{Sound::TurboWhistle, 0.9, 1.1, 4500, 6500},
                                           SoundCase{Sound::BlowOff, 0.4, 0.6, 3000, 15000},
                                           SoundCase{Sound::BrakeSqueal, 1.5, 2.5, 5500, 7500}),
                         [](const auto& info) {
                             // GoogleTest needs these suffixes to be unique and made of letters,
                             // digits or underscores, so a name with a space or a duplicate would
                             // break the suite.
                             return std::string(SoundBank::NameOf(info.param.sound));
                         });

TEST(SoundBank, EverySoundHasItsOwnName) {
    std::vector<std::string_view> names;
    for (Sound sound : SoundBank::All()) {
        names.push_back(SoundBank::NameOf(sound));
    }
    // Sorting puts equal names side by side, the only place adjacent_find looks for them.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
    // A sound added to the bank fails here until the count is raised; its row in the table above
    // has to be added by hand as well.
    EXPECT_EQ(names.size(), 23u);
}

}  // namespace
