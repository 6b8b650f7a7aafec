/*
 * Plays sine clips through audio sources in a headless world and measures the recorded mix, so the
 * checks are on what is heard and not just on the state of the source. AudioTestWorld supplies the
 * listener, the sources and the recording; recording also moves the world's time on. Level is
 * judged by RMS, pitch by the strongest frequency in a band, and direction by comparing the two
 * channels. Parameterised tests cover volume, distance, panning, mixer levels and pitch, and
 * single tests follow playback state, the choice of listener and the release of buffers.
 */
#include "AudioTestWorld.h"
#include "SignalAnalysis.h"

#include "engine/audio/AudioBufferCache.h"
#include "engine/audio/DistanceAttenuation.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using audio_testing::AudioTestWorld;
using engine::Vector3;

// A sine of this amplitude has an RMS of 0.5 / sqrt(2), about 0.354, the figure that the level
// checks build on.
constexpr double kAmplitude = 0.5;

class AudioSourceVolume : public ::testing::TestWithParam<float> {};

// The source keeps its default blend, so both channels must carry the full level: an RMS of about
// 0.354 at volume 1 and 0.177 at volume 0.5, within one percent.
TEST_P(AudioSourceVolume, FlatSineKeepsItsPitchAndLevel) {
    AudioTestWorld audio;
    engine::AudioSource& source = audio.AddSource("Tone", Vector3(0.0f));
    source.clip = AudioTestWorld::SineClip(440.0, kAmplitude, 1.0);
    source.volume = GetParam();
    source.Play();

    std::vector<float> mix = audio.Record(0.5);
    for (int channel = 0; channel < engine::AudioDevice::kChannels; ++channel) {
        std::vector<float> samples = audio_testing::Channel(mix, 2, channel);
        const double expectedRms = kAmplitude * GetParam() / std::sqrt(2.0);
        EXPECT_NEAR(audio_testing::Rms(samples), expectedRms, expectedRms * 0.01);
        EXPECT_NEAR(audio_testing::DominantFrequency(samples, AudioTestWorld::kRate, 50, 2000),
                    440.0, 1.0);
        // Nearly all the energy is the tone itself.
        const double power = audio_testing::PowerAt(samples, 440.0, AudioTestWorld::kRate);
        // The square of the RMS is the total power, so at most about two percent may lie outside
        // 440 Hz. Distortion or clicks would push the share of the tone below that.
        EXPECT_GT(power, 0.98 * expectedRms * expectedRms);
    }
}

INSTANTIATE_TEST_SUITE_P(Volumes, AudioSourceVolume, ::testing::Values(1.0f, 0.5f));

struct DistancePair {
    float near;
    float far;
    float minDistance;
    float maxDistance;
};

class AudioSourceDistance : public ::testing::TestWithParam<DistancePair> {};

// Builds a new world for each measurement, so that nothing of the previous sound is left in the
// mix. The source sits straight ahead of the listener, which keeps the panning equal at all
// distances and lets channel 0 stand for both.
double RmsAtDistance(float distance, const DistancePair& setup) {
    AudioTestWorld audio;
    engine::AudioSource& source = audio.AddSource("Tone", Vector3(0.0f, 0.0f, distance));
    source.clip = AudioTestWorld::SineClip(440.0, kAmplitude, 1.0);
    source.spatialBlend = 1.0f;
    source.minDistance = setup.minDistance;
    source.maxDistance = setup.maxDistance;
    source.Play();
    return audio_testing::Rms(audio.RecordChannel(0.25, 0));
}

TEST_P(AudioSourceDistance, PositionedSourceFollowsTheRolloff) {
    const DistancePair setup = GetParam();
    // The expected ratio comes from the engine's own rolloff formula, so this shows that the mix
    // agrees with the formula, not that the formula is right. The test of six decibels below
    // checks against a fixed number.
    const double expectedRatio =
        engine::DistanceAttenuation::Gain(setup.far, setup.minDistance, setup.maxDistance) /
        engine::DistanceAttenuation::Gain(setup.near, setup.minDistance, setup.maxDistance);
    const double nearRms = RmsAtDistance(setup.near, setup);
    // Guards the division below: a silent near source would make the ratio meaningless.
    ASSERT_GT(nearRms, 0.01);
    EXPECT_NEAR(RmsAtDistance(setup.far, setup) / nearRms, expectedRatio, 0.01);
}

// The first two pairs lie between the two limits. The third has both distances at or inside the
// minimum, and the last has one at the maximum and one beyond it, where clamping matters.
INSTANTIATE_TEST_SUITE_P(Rolloff, AudioSourceDistance,
                         ::testing::Values(DistancePair{2.0f, 4.0f, 1.0f, 500.0f},
                                           DistancePair{5.0f, 10.0f, 1.0f, 500.0f},
                                           DistancePair{0.5f, 1.0f, 1.0f, 500.0f},
                                           DistancePair{20.0f, 40.0f, 1.0f, 20.0f}));

// Doubling the distance from 3 to 6 halves the amplitude, and 20 * log10(0.5) is -6.02. Both
// distances lie between the minimum and maximum, so no clamping interferes.
TEST(AudioSourceDistance, TwiceAsFarIsSixDecibelsQuieter) {
    const DistancePair setup{3.0f, 6.0f, 1.0f, 500.0f};
    const double ratio = RmsAtDistance(setup.far, setup) / RmsAtDistance(setup.near, setup);
    EXPECT_NEAR(20.0 * std::log10(ratio), -6.02, 0.1);
}

struct PanCase {
    Vector3 position;
    // Channel 0 is left and channel 1 is right; 1 minus this value gives the other side.
    int louderChannel;
};

class AudioSourcePan : public ::testing::TestWithParam<PanCase> {};

TEST_P(AudioSourcePan, PositionedSourceIsHeardOnItsSide) {
    AudioTestWorld audio;
    engine::AudioSource& source = audio.AddSource("Tone", GetParam().position);
    source.clip = AudioTestWorld::SineClip(440.0, kAmplitude, 1.0);
    source.spatialBlend = 1.0f;
    source.Play();
    std::vector<float> mix = audio.Record(0.2);
    const double louder =
        audio_testing::Rms(audio_testing::Channel(mix, 2, GetParam().louderChannel));
    const double quieter =
        audio_testing::Rms(audio_testing::Channel(mix, 2, 1 - GetParam().louderChannel));
    // Twice the RMS is about six decibels, a clear difference that does not depend on the exact
    // panning law.
    EXPECT_GT(louder, 2.0 * quieter);
}

// The listener looks along +z; +x is its right.
INSTANTIATE_TEST_SUITE_P(Sides, AudioSourcePan,
                         ::testing::Values(PanCase{Vector3(3.0f, 0.0f, 0.0f), 1},
                                           PanCase{Vector3(-3.0f, 0.0f, 0.0f), 0},
                                           PanCase{Vector3(2.0f, 0.0f, 2.0f), 1}));

// The source stays at +x while the listener turns half way round, so its right side now points to
// -x and the sound must move to channel 0. This fails if panning uses world axes instead of the
// listener's rotation.
TEST(AudioSourcePan, TurningTheListenerSwapsTheSides) {
    AudioTestWorld audio;
    audio.listener().transform().SetRotation(engine::Euler(0.0f, 180.0f, 0.0f));
    engine::AudioSource& source = audio.AddSource("Tone", Vector3(3.0f, 0.0f, 0.0f));
    source.clip = AudioTestWorld::SineClip(440.0, kAmplitude, 1.0);
    source.spatialBlend = 1.0f;
    source.Play();
    std::vector<float> mix = audio.Record(0.2);
    EXPECT_GT(audio_testing::Rms(audio_testing::Channel(mix, 2, 0)),
              2.0 * audio_testing::Rms(audio_testing::Channel(mix, 2, 1)));
}

// The clip lasts 0.25 s. After 0.2 s both sources are still in their first pass; after 0.3 s the
// plain one has ended and the looping one is 0.3 - 0.25 = 0.05 s into its second.
TEST(AudioSourcePlayback, NonLoopingClipEndsAndLoopingClipGoesOn) {
    AudioTestWorld audio;
    engine::AudioSource& once = audio.AddSource("Once", Vector3(0.0f));
    engine::AudioSource& looping = audio.AddSource("Loop", Vector3(0.0f));
    once.clip = looping.clip = AudioTestWorld::SineClip(440.0, 0.1, 0.25);
    looping.loop = true;
    once.Play();
    looping.Play();
    audio.world().StepSeconds(0.2);
    EXPECT_TRUE(once.isPlaying());
    EXPECT_NEAR(once.time(), 0.2, 0.001);
    audio.world().StepSeconds(0.1);
    EXPECT_FALSE(once.isPlaying());
    EXPECT_TRUE(looping.isPlaying());
    EXPECT_NEAR(looping.time(), 0.05, 0.001);
}

TEST(AudioSourcePlayback, TimeSetBeforePlayStartsThereAndPauseHoldsIt) {
    AudioTestWorld audio;
    engine::AudioSource& source = audio.AddSource("Tone", Vector3(0.0f));
    source.clip = AudioTestWorld::SineClip(440.0, 0.1, 2.0);
    // Set while stopped, the position has to be kept for Play: 1.0 plus half a second of playing
    // gives 1.5.
    source.SetTime(1.0f);
    source.Play();
    audio.world().StepSeconds(0.5);
    EXPECT_NEAR(source.time(), 1.5, 0.001);
    source.Pause();
    EXPECT_FALSE(source.isPlaying());
    // Recording moves the world on by half a second, so the unchanged time below shows that the
    // pause held the position and not that no time went by.
    std::vector<float> paused = audio.RecordChannel(0.5, 0);
    EXPECT_NEAR(source.time(), 1.5, 0.001);
    EXPECT_LT(audio_testing::Rms(paused), 1e-6);
    source.UnPause();
    audio.world().StepSeconds(0.25);
    EXPECT_NEAR(source.time(), 1.75, 0.001);
    // A jump during play counts from the new position: one step later the time is 0.5 + 1/60,
    // about 0.517.
    source.SetTime(0.5f);
    audio.world().Step();
    EXPECT_NEAR(source.time(), 0.5 + 1.0 / 60.0, 0.001);
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    // Stop rewinds to the start, unlike Pause.
    EXPECT_EQ(source.time(), 0.0f);
}

// No clip is assigned to the source, so isPlaying has to take one-shots into account as well.
TEST(AudioSourcePlayback, OneShotsOverlapAndStopWithTheSource) {
    AudioTestWorld audio;
    engine::AudioSource& source = audio.AddSource("Shots", Vector3(0.0f));
    auto shot = AudioTestWorld::SineClip(440.0, kAmplitude, 0.5);
    source.PlayOneShot(shot, 0.5f);
    source.PlayOneShot(shot, 0.5f);
    EXPECT_TRUE(source.isPlaying());
    // Two in-phase copies at half volume add up to the clip's own level.
    EXPECT_NEAR(audio_testing::Rms(audio.RecordChannel(0.25, 0)), kAmplitude / std::sqrt(2.0),
                0.01);
    // The shots last 0.5 s and 0.25 s has been heard, so the silence that follows comes from Stop
    // and not from their running out.
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_LT(audio_testing::Rms(audio.RecordChannel(0.1, 0)), 1e-6);
}

TEST(AudioSourcePlayback, DisabledSourceDoesNotPlayAndSaysSo) {
    AudioTestWorld audio;
    engine::AudioSource& source = audio.AddSource("Off", Vector3(0.0f));
    source.clip = AudioTestWorld::SineClip(440.0, kAmplitude, 0.5);
    source.SetEnabled(false);
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(audio.world().log().Contains("cannot play while disabled"));
}

TEST(AudioSourcePlayback, DisablingStopsAndPlayOnAwakeStartsOnEnable) {
    AudioTestWorld audio;
    engine::AudioSource& source = audio.AddSource("Awake", Vector3(0.0f));
    source.clip = AudioTestWorld::SineClip(440.0, kAmplitude, 1.0);
    source.playOnAwake = true;
    // playOnAwake was set when the source was already active, so the object is switched off and on
    // to go through enabling once more.
    source.gameObject()->SetActive(false);
    source.gameObject()->SetActive(true);
    EXPECT_TRUE(source.isPlaying());
    // The clip is 1 s long and has barely begun, so the silence is the result of disabling.
    source.SetEnabled(false);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_LT(audio_testing::Rms(audio.RecordChannel(0.1, 0)), 1e-6);
}

TEST(AudioSourceOutput, GetOutputDataIsTheClipJustPlayedAtTheSourceVolume) {
    AudioTestWorld audio;
    engine::AudioSource& source = audio.AddSource("Tone", Vector3(0.0f));
    source.clip = AudioTestWorld::SineClip(440.0, kAmplitude, 1.0);
    source.volume = 0.5f;
    source.Play();
    audio.world().StepSeconds(0.25);
    std::vector<float> output(64);
    source.GetOutputData(output, 0);
    std::vector<float> expected(64);
    // timeSamples is where playing continues, so the last 64 samples heard start 64 before it. A
    // quarter of a second has been played, which keeps that offset above zero.
    source.clip->GetData(expected, source.timeSamples() - 64);
    for (size_t i = 0; i < output.size(); ++i) {
        EXPECT_FLOAT_EQ(output[i], 0.5f * expected[i]);
    }
    source.Stop();
    source.GetOutputData(output, 0);
    // Exactly zero: after Stop the buffer must be overwritten with silence and not keep the
    // samples of the first call.
    EXPECT_EQ(audio_testing::Rms(output), 0.0);
}

struct LevelCase {
    const char* name;
    float listenerVolume;
    float groupDecibels;
    bool withListener;
    // Factor on the clip's own level. At -6 dB it is 10^(-6/20), about 0.501, for an expected RMS
    // of about 0.177.
    double expectedGain;
};

class AudioSourceLevels : public ::testing::TestWithParam<LevelCase> {};

TEST_P(AudioSourceLevels, ListenerVolumeAndMixerGroupScaleTheSound) {
    const LevelCase& level = GetParam();
    AudioTestWorld audio;
    auto mixer = engine::Mixer::Create("Game");
    auto effects = mixer->AddGroup("Effects");
    mixer->ExposeVolume(effects, "EffectsVolume");
    ASSERT_TRUE(mixer->SetFloat("EffectsVolume", level.groupDecibels));
    engine::AudioListener::SetVolume(level.listenerVolume);
    if (!level.withListener) {
        // The listener is disabled and not removed, which must be enough for nothing to be heard.
        audio.listener().SetEnabled(false);
    }
    engine::AudioSource& source = audio.AddSource("Tone", Vector3(0.0f));
    source.clip = AudioTestWorld::SineClip(440.0, kAmplitude, 1.0);
    source.outputAudioMixerGroup = effects;
    source.Play();
    // The tolerance is absolute because some expected levels are zero, where a relative one would
    // allow nothing. -80 dB is a factor of 0.0001 and falls well within it.
    EXPECT_NEAR(audio_testing::Rms(audio.RecordChannel(0.25, 0)),
                level.expectedGain * kAmplitude / std::sqrt(2.0), 0.002);
}

INSTANTIATE_TEST_SUITE_P(Levels, AudioSourceLevels,
                         ::testing::Values(LevelCase{"Unity", 1.0f, 0.0f, true, 1.0},
                                           LevelCase{"MinusSixDecibels", 1.0f, -6.0f, true,
                                                     std::pow(10.0, -6.0 / 20.0)},
                                           LevelCase{"GroupSilent", 1.0f, -80.0f, true, 0.0},
                                           LevelCase{"ListenerHalf", 0.5f, 0.0f, true, 0.5},
                                           LevelCase{"ListenerMuted", 0.0f, 0.0f, true, 0.0},
                                           LevelCase{"NoListener", 1.0f, 0.0f, false, 0.0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct PitchCase {
    float pitch;
    double expectedFrequency;
};

class AudioSourcePitch : public ::testing::TestWithParam<PitchCase> {};

TEST_P(AudioSourcePitch, PitchScalesTheFrequencyAndZeroIsSilent) {
    AudioTestWorld audio;
    engine::AudioSource& source = audio.AddSource("Tone", Vector3(0.0f));
    source.clip = AudioTestWorld::SineClip(440.0, kAmplitude, 1.0);
    source.loop = true;
    source.pitch = GetParam().pitch;
    source.Play();
    std::vector<float> heard = audio.RecordChannel(0.25, 0);
    // Silence has no dominant frequency to compare, so pitch 0 is checked by level and the test
    // ends here.
    if (GetParam().expectedFrequency == 0.0) {
        EXPECT_LT(audio_testing::Rms(heard), 1e-6);
        return;
    }
    EXPECT_NEAR(audio_testing::DominantFrequency(heard, AudioTestWorld::kRate, 50, 2000),
                GetParam().expectedFrequency, 2.0);
}

// Pitch multiplies the frequency: 1.5 * 440 is 660. All expected tones lie inside the 50 to 2000
// Hz band that is searched.
INSTANTIATE_TEST_SUITE_P(Pitches, AudioSourcePitch,
                         ::testing::Values(PitchCase{0.5f, 220.0}, PitchCase{1.5f, 660.0},
                                           PitchCase{2.0f, 880.0}, PitchCase{0.0f, 0.0}));

// The first listener is 2 units from the source and the second, at z = 42, is 40 units from it.
// The level must drop to 2 / 40 = 0.05 of the first, which shows that the newer listener took
// over. Its clip lasts 1 s and the test uses 0.4 s, so the tone does not end during a measurement.
TEST(AudioListenerChoice, TheListenerEnabledLastIsHeardAndTheSecondIsReported) {
    AudioTestWorld audio;
    engine::AudioSource& source = audio.AddSource("Tone", Vector3(0.0f, 0.0f, 2.0f));
    source.clip = AudioTestWorld::SineClip(440.0, kAmplitude, 1.0);
    source.spatialBlend = 1.0f;
    source.Play();
    const double nearLevel = audio_testing::Rms(audio.RecordChannel(0.1, 0));
    engine::GameObject* far = engine::GameObject::Create("FarCamera");
    // Looking back at the source, so that only the distance differs.
    far->transform().SetPositionAndRotation(Vector3(0.0f, 0.0f, 42.0f),
                                            engine::Euler(0.0f, 180.0f, 0.0f));
    far->AddComponent<engine::AudioListener>();
    // OpenAL glides to new gains over a few milliseconds; measure after that.
    audio.world().StepSeconds(0.05);
    const double farLevel = audio_testing::Rms(audio.RecordChannel(0.1, 0));
    EXPECT_NEAR(farLevel / nearLevel, 2.0 / 40.0, 0.005);
    EXPECT_TRUE(audio.world().log().Contains(engine::LogLevel::Warning, "2 audio listeners"));
    // With the second listener gone the first must be heard again, at its old level, without being
    // enabled anew.
    far->SetActive(false);
    audio.world().StepSeconds(0.05);
    EXPECT_NEAR(audio_testing::Rms(audio.RecordChannel(0.1, 0)), nearLevel, 1e-3);
}

TEST(AudioSourcePlayback, BuffersOfClipsThatAreGoneAreReleased) {
    AudioTestWorld audio;
    engine::AudioSource& source = audio.AddSource("Jukebox", Vector3(0.0f));
    // Assigning a new clip drops the source's hold on the last one. The step between Play and Stop
    // lets each clip really play, so that a buffer kept for every song would show up in the count.
    for (int song = 0; song < 5; ++song) {
        source.clip = AudioTestWorld::SineClip(200.0 + 100.0 * song, kAmplitude, 0.1);
        source.Play();
        audio.world().Step();
        source.Stop();
    }
    source.clip.reset();
    source.clip = AudioTestWorld::SineClip(900.0, kAmplitude, 0.1);
    source.Play();
    // The last clip, and at most the one before it, still held by a stopped channel.
    EXPECT_LE(engine::AudioDevice::Get().buffers().bufferCount(), 2);
}

}  // namespace
