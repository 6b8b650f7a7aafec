/*
 * Checks the engine sound at three levels. EngineSoundGenerator is rendered straight into buffers
 * through Generate, so tone, noise, limiter and muffling are measured without a world.
 * EngineSoundSynth is heard through the loopback mix that AudioTestWorld records while it steps
 * frames. EngineVoiceBudget is tested by placing synths at distances from the listener and
 * stepping until voices have been handed out and faded. Most checks compare two sounds or two
 * parts of one sound, so they depend on ratios rather than on exact samples.
 */
#include "AudioTestWorld.h"
#include "SignalAnalysis.h"

#include "engine/audio/EngineSoundGenerator.h"
#include "engine/audio/EngineSoundSynth.h"
#include "engine/audio/EngineVoiceBudget.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <span>

namespace {

using audio_testing::AudioTestWorld;
using engine::EngineSoundGenerator;
using engine::EngineSoundInputs;

constexpr int kRate = AudioTestWorld::kRate;
constexpr int kCylinders = 4;
// Harmonics of the firing frequency counted as the engine's tone.
constexpr int kToneHarmonics = 16;

// The generator's sound after it has settled on `inputs`.
std::vector<float> Generate(const EngineSoundInputs& inputs, double seconds) {
    EngineSoundGenerator generator(kRate, kCylinders);
    // Half a second is rendered and dropped so that the start of the sound stays out of the
    // measurement. Both calls must go to the same generator, as a new one would start over.
    std::vector<float> settle(static_cast<size_t>(kRate / 2));
    generator.Render(settle, inputs);
    std::vector<float> sound(static_cast<size_t>(seconds * kRate));
    generator.Render(sound, inputs);
    return sound;
}

EngineSoundInputs Cruising(float rpm, bool gas) {
    EngineSoundInputs inputs;
    inputs.rpm = rpm;
    inputs.gasPedal = gas;
    // The limiter test scales this same 9000 to place its cases, so the two numbers must change
    // together.
    inputs.rpmLimit = 9000.0f;
    return inputs;
}

// The share of the sound's power that is not on the harmonics of
// `fundamental`: combustion noise, hiss and cycle-to-cycle roughness.
double Roughness(const std::vector<float>& sound, double fundamental) {
    const double rms = audio_testing::Rms(sound);
    double harmonic = 0.0;
    for (int k = 1; k <= kToneHarmonics; ++k) {
        harmonic += audio_testing::PowerAt(sound, k * fundamental, kRate);
    }
    // Both terms are mean squares, so they can be divided: a pure sine of amplitude 1 on the
    // fundamental gives 1 - 0.5 / 0.5 = 0. Tone above the sixteenth harmonic counts as roughness
    // too, and silence would divide zero by zero.
    return 1.0 - harmonic / (rms * rms);
}

TEST(EngineSoundSynth, DominantFrequencyIsTheFiringFrequencyAndRisesWithRpm) {
    AudioTestWorld audio;
    auto* synth = engine::GameObject::Create("Engine")->AddComponent<engine::EngineSoundSynth>();
    synth->spatialBlend = 0.0f;
    synth->rpmLimit = 9000.0f;
    synth->cylinders = kCylinders;
    synth->gasPedal = true;
    double previous = 0.0;
    for (float rpm : {1200.0f, 2500.0f, 5000.0f, 8000.0f}) {
        synth->rpm = rpm;
        // These frames are stepped outside the recording, so the change from the previous rpm is
        // not part of the half second measured below.
        audio.world().StepSeconds(0.3);
        std::vector<float> heard = audio.RecordChannel(0.5, 0);
        // The search moves in steps of 1 Hz by default, which the tolerance of 2 Hz below has to
        // cover.
        const double dominant = audio_testing::DominantFrequency(heard, kRate, 20.0, 2000.0);
        EXPECT_NEAR(dominant, EngineSoundGenerator::FiringFrequency(rpm, kCylinders), 2.0)
            << "at " << rpm << " rpm";
        // Starting from 0, the first speed passes as long as a tone is found; from then on every
        // speed must lie above the one before.
        EXPECT_GT(dominant, previous);
        previous = dominant;
    }
}

TEST(EngineSoundSynth, PlaysOnlyWhileEnabled) {
    AudioTestWorld audio;
    auto* synth = engine::GameObject::Create("Engine")->AddComponent<engine::EngineSoundSynth>();
    synth->spatialBlend = 0.0f;
    EXPECT_GT(audio_testing::Rms(audio.RecordChannel(0.2, 0)), 0.05);
    EXPECT_TRUE(synth->isPlaying());
    synth->SetEnabled(false);
    // The flag drops at once, although sound already queued is still to be heard.
    EXPECT_FALSE(synth->isPlaying());
    // What was queued plays out, fading to nothing within a tenth of a second.
    audio.RecordChannel(0.1, 0);
    EXPECT_LT(audio_testing::Rms(audio.RecordChannel(0.2, 0)), 1e-6);
    synth->SetEnabled(true);
    EXPECT_GT(audio_testing::Rms(audio.RecordChannel(0.2, 0)), 0.05);
}

TEST(EngineSoundSynth, ExteriorSoundFadesWithDistance) {
    // Each call builds and tears down its own world, so the two levels never share a mix. Both
    // positions lie straight ahead of the listener, so direction affects channel 0 alike and
    // cancels in the ratio.
    const auto levelAt = [](float distance) {
        AudioTestWorld audio;
        engine::GameObject* engineObject = engine::GameObject::Create("Engine");
        engineObject->transform().SetPosition(engine::Vector3(0.0f, 0.0f, distance));
        auto* synth = engineObject->AddComponent<engine::EngineSoundSynth>();
        synth->minDistance = 1.0f;
        synth->audioListener = &audio.listener();
        return audio_testing::Rms(audio.RecordChannel(0.3, 0));
    };
    // Going from 4 to 8 doubles the distance and must halve the level, both being beyond the
    // minimum distance of 1.
    EXPECT_NEAR(levelAt(8.0f) / levelAt(4.0f), 0.5, 0.03);
}

TEST(EngineSoundSynth, SameInputsMixTheSameSoundEveryRun) {
    // Every ride starts from a fresh world and a fresh synth. The mixes are compared sample by
    // sample with no tolerance, so anything random in the sound has to repeat from run to run.
    const auto ride = [] {
        AudioTestWorld audio;
        auto* synth =
            engine::GameObject::Create("Engine")->AddComponent<engine::EngineSoundSynth>();
        synth->gasPedal = true;
        std::vector<float> mix;
        for (float rpm : {1500.0f, 4000.0f, 8100.0f}) {
            synth->rpm = rpm;
            std::vector<float> part = audio.Record(0.2);
            mix.insert(mix.end(), part.begin(), part.end());
        }
        return mix;
    };
    const std::vector<float> first = ride();
    // Two empty mixes would be equal and prove nothing.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, ride());
}

TEST(EngineSoundGenerator, SoundIsMadeOfTheFiringHarmonicsNotOneSine) {
    const float rpm = 3000.0f;
    const double fundamental = EngineSoundGenerator::FiringFrequency(rpm, kCylinders);
    std::vector<float> sound = Generate(Cruising(rpm, true), 0.5);
    // RMS squared is the mean square, the same measure PowerAt gives for a sine, so the
    // fundamental can be held against the total.
    const double total = audio_testing::Rms(sound) * audio_testing::Rms(sound);
    EXPECT_LT(audio_testing::PowerAt(sound, fundamental, kRate), 0.8 * total);
    for (int k = 2; k <= 4; ++k) {
        // The point halfway to the next harmonic, such as 2.5 times the fundamental for k = 2,
        // shows the level between the peaks. A real harmonic must stand ten times above it.
        EXPECT_GT(audio_testing::PowerAt(sound, k * fundamental, kRate),
                  10.0 * audio_testing::PowerAt(sound, (k + 0.5) * fundamental, kRate))
            << "harmonic " << k;
    }
}

TEST(EngineSoundGenerator, LoadMakesTheSoundRougherAndLouder) {
    const float rpm = 4000.0f;
    const double fundamental = EngineSoundGenerator::FiringFrequency(rpm, kCylinders);
    std::vector<float> onGas = Generate(Cruising(rpm, true), 0.5);
    std::vector<float> offGas = Generate(Cruising(rpm, false), 0.5);
    // Roughness is a share of the power, so a louder sound alone does not raise it; loudness
    // therefore has its own check.
    EXPECT_GT(Roughness(onGas, fundamental), Roughness(offGas, fundamental) + 0.05);
    EXPECT_GT(audio_testing::Rms(onGas), 1.3 * audio_testing::Rms(offGas));
}

TEST(EngineSoundGenerator, ShiftingTakesTheLoadOff) {
    EngineSoundInputs shifting = Cruising(5000.0f, true);
    shifting.shifting = true;
    // The gas pedal is still down while shifting, yet the level must match that of a released
    // pedal.
    EXPECT_NEAR(audio_testing::Rms(Generate(shifting, 0.3)),
                audio_testing::Rms(Generate(Cruising(5000.0f, false), 0.3)), 0.01);
}

// Share of 5 ms stretches much quieter than the typical one: ignition cuts.
double CutShare(const std::vector<float>& sound) {
    // One second gives about 200 stretches, so a share of 0.2 stands for some 40 quiet ones. The
    // sound must yield at least one stretch, because the median is read from the sorted list. The
    // measure also needs fewer than half the stretches to be cut, or the median itself would be a
    // quiet one.
    std::vector<double> energies = audio_testing::WindowEnergies(sound, kRate / 200);
    std::vector<double> sorted = energies;
    std::sort(sorted.begin(), sorted.end());
    const double median = sorted[sorted.size() / 2];
    const auto quiet = std::count_if(energies.begin(), energies.end(),
                                     [median](double energy) { return energy < 0.1 * median; });
    return static_cast<double>(quiet) / static_cast<double>(energies.size());
}

// An engine speed as a share of the 9000 rpm limit, and whether ignition cuts are expected there.
struct LimiterCase {
    float rpmShare;
    bool stutters;
};

class EngineSoundLimiter : public ::testing::TestWithParam<LimiterCase> {};

TEST_P(EngineSoundLimiter, IgnitionCutsOnlyAtTheLimit) {
    EngineSoundInputs inputs = Cruising(9000.0f * GetParam().rpmShare, true);
    const double cuts = CutShare(Generate(inputs, 1.0));
    if (GetParam().stutters) {
        // The wide gap between 0.2 here and 0.02 below keeps a few chance quiet stretches from
        // deciding the result.
        EXPECT_GT(cuts, 0.2);
    } else {
        EXPECT_LT(cuts, 0.02);
    }
}

INSTANTIATE_TEST_SUITE_P(Shares, EngineSoundLimiter,
                         ::testing::Values(LimiterCase{0.5f, false}, LimiterCase{0.95f, false},
                                           LimiterCase{1.0f, true}, LimiterCase{1.1f, true}));

TEST(EngineSoundGenerator, ReverseGearWhines) {
    EngineSoundInputs forward = Cruising(2000.0f, true);
    forward.speedKmh = 8.0f;
    // Copied from the forward case so that the reversing flag is the only difference; the forward
    // sound then shows how much power lies at the whine's frequency anyway.
    EngineSoundInputs reverse = forward;
    reverse.reversing = true;
    const double whine = EngineSoundGenerator::ReverseWhineFrequency(8.0f, forward.maxSpeed);
    EXPECT_GT(audio_testing::PowerAt(Generate(reverse, 0.5), whine, kRate),
              20.0 * audio_testing::PowerAt(Generate(forward, 0.5), whine, kRate));
}

TEST(EngineSoundGenerator, InteriorIsMuffled) {
    EngineSoundInputs outside = Cruising(6000.0f, true);
    EngineSoundInputs inside = outside;
    inside.interior = true;
    const double fundamental = EngineSoundGenerator::FiringFrequency(6000.0f, kCylinders);
    // The eighth harmonic is taken relative to the fundamental, so a sound that is merely quieter
    // inside would not pass as muffled.
    const auto brightness = [fundamental](const std::vector<float>& sound) {
        return audio_testing::PowerAt(sound, 8.0 * fundamental, kRate) /
               audio_testing::PowerAt(sound, fundamental, kRate);
    };
    EXPECT_LT(brightness(Generate(inside, 0.5)), 0.3 * brightness(Generate(outside, 0.5)));
}

// Needs a world to exist already. The reach of 100 set here is what the distances in the voice
// budget tests are chosen against.
engine::EngineSoundSynth* SynthAt(engine::Vector3 position) {
    engine::GameObject* object = engine::GameObject::Create("Engine");
    object->transform().SetPosition(position);
    auto* synth = object->AddComponent<engine::EngineSoundSynth>();
    synth->maxDistance = 100.0f;
    return synth;
}

TEST(EngineVoiceBudget, OnlyTheNearestEnginesAreMade) {
    AudioTestWorld audio;
    std::vector<engine::EngineSoundSynth*> synths;
    for (int i = 0; i < 6; ++i) {
        // The engines stand at 5, 15, 25, 35, 45 and 55, all nearer than 75, where the distance
        // share is still 1. Only their order by distance can decide who gets a voice.
        synths.push_back(SynthAt(engine::Vector3(0.0f, 0.0f, 5.0f + 10.0f * static_cast<float>(i))));
    }
    audio.Record(0.3);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(synths[static_cast<size_t>(i)]->isPlaying(), i < engine::EngineVoiceBudget::kVoices)
            << "engine " << i;
    }
    // The nearest goes away: the fifth takes its voice, fading in.
    engine::Object::Destroy(synths[0]->gameObject());
    // The time covers both the handover and the fade, so the level can be expected at 1. The
    // checks on indices 4 and 5 assume a budget of four voices.
    audio.Record(0.3);
    EXPECT_TRUE(synths[4]->isPlaying());
    EXPECT_NEAR(synths[4]->voiceLevel(), 1.0f, 1e-4f);
    EXPECT_FALSE(synths[5]->isPlaying());
}

TEST(EngineVoiceBudget, VoicesFadeOutOverTheLastQuarterOfTheirReach) {
    using engine::EngineVoiceBudget;
    EXPECT_FLOAT_EQ(EngineVoiceBudget::DistanceShare(10.0f, 100.0f), 1.0f);
    EXPECT_FLOAT_EQ(EngineVoiceBudget::DistanceShare(75.0f, 100.0f), 1.0f);
    // The fade runs from 75 to 100, so 87.5 is halfway: (100 - 87.5) / 25 = 0.5.
    EXPECT_FLOAT_EQ(EngineVoiceBudget::DistanceShare(87.5f, 100.0f), 0.5f);
    EXPECT_FLOAT_EQ(EngineVoiceBudget::DistanceShare(100.0f, 100.0f), 0.0f);
    // Past the reach the share stays at 0 instead of going negative.
    EXPECT_FLOAT_EQ(EngineVoiceBudget::DistanceShare(150.0f, 100.0f), 0.0f);
    AudioTestWorld audio;
    auto* far = SynthAt(engine::Vector3(0.0f, 0.0f, 120.0f));
    audio.Record(0.3);
    EXPECT_FALSE(far->isPlaying()) << "out of hearing, nothing is made";
    // The same synth is moved into the fading band, so it has to gain a voice after having been
    // refused one, and settle at the share worked out above.
    far->transform().SetPosition(engine::Vector3(0.0f, 0.0f, 87.5f));
    audio.Record(0.5);
    EXPECT_TRUE(far->isPlaying());
    EXPECT_NEAR(far->voiceLevel(), 0.5f, 1e-4f);
}

TEST(EngineVoiceBudget, WithoutAListenerNothingIsMade) {
    testing_support::HeadlessWorld world;
    // AudioTestWorld would bring a listener along, so the plain world is used and the loopback
    // opened by hand. With the device open, the missing listener is what is left to explain the
    // silence.
    engine::AudioDevice::Get().Open(engine::AudioOutput::Loopback);
    auto* synth = SynthAt(engine::Vector3(0.0f));
    world.StepSeconds(0.2);
    EXPECT_FALSE(synth->isPlaying());
}

// Largest step between neighbouring samples of a stretch.
float LargestStep(std::span<const float> samples) {
    // Stays 0 for fewer than two samples, as there is no pair to compare.
    float largest = 0.0f;
    for (size_t i = 1; i < samples.size(); ++i) {
        largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    }
    return largest;
}

TEST(EngineSoundSynth, StartsAndStopsWithoutAStep) {
    AudioTestWorld audio;
    auto* synth = SynthAt(engine::Vector3(0.0f));
    synth->spatialBlend = 0.0f;
    synth->rpm = 3000.0f;
    synth->gasPedal = true;
    const std::vector<float> started = audio.RecordChannel(0.5, 0);
    synth->SetEnabled(false);
    const std::vector<float> stopped = audio.RecordChannel(0.2, 0);
    // Skips the first quarter of a second so that the fade-in does not count towards the steady
    // sound's own steepest change.
    const float ownSlope = LargestStep(std::span<const float>(started).subspan(kRate / 4));
    // The sound's own steepest change, held steady, against the first and last samples.
    EXPECT_LE(LargestStep(std::span<const float>(started).first(kRate / 50)), 1.2f * ownSlope);
    EXPECT_LE(LargestStep(stopped), 1.2f * ownSlope);
    EXPECT_LT(std::abs(stopped.back()), 1e-6f);
    EXPECT_LT(std::abs(started.front()), 0.2f * ownSlope) << "it begins from silence";
}

TEST(AudioDevice, AHeadlessRunThatRecordsNothingMakesNoSound) {
    testing_support::HeadlessWorld world;
    engine::AudioDevice& device = engine::AudioDevice::Get();
    EXPECT_FALSE(device.Open(engine::AudioOutput::None));
    int blocks = 0;
    const auto subscription = device.rendered.Add([&blocks](std::span<const float>) { ++blocks; });
    // A listener and an engine within its reach are both present, so it is the absent output that
    // keeps the synth silent.
    engine::GameObject::Create("Camera")->AddComponent<engine::AudioListener>();
    auto* synth = SynthAt(engine::Vector3(0.0f));
    world.StepSeconds(0.3);
    EXPECT_FALSE(device.isOpen()) << "OpenAL is never opened";
    EXPECT_FALSE(device.Activate());
    EXPECT_FALSE(synth->isPlaying());
    EXPECT_EQ(blocks, 0);
    // The handler refers to the local counter and the device is shared, so it must be removed
    // before the test returns. The checks above are EXPECTs for that reason to matter: a failed
    // ASSERT would leave early and skip this.
    device.rendered.Remove(subscription);
}

// Share of the sound's power above 1 kHz.
double Brightness(const std::vector<float>& sound) {
    double high = 0.0;
    double all = 0.0;
    // Sampled every 10 Hz from 20 Hz up to 8 kHz; power outside that band enters neither sum.
    for (double f = 20.0; f < 8000.0; f += 10.0) {
        const double power = audio_testing::PowerAt(sound, f, kRate);
        all += power;
        high += f > 1000.0 ? power : 0.0;
    }
    return high / all;
}

TEST(EngineSoundGenerator, ACarAndAMotorcycleSoundDifferent) {
    // Fields not named here keep their defaults, and those that are named must follow the order of
    // their declaration.
    engine::EngineVoice car{.exhaustResonance = 85.0f, .intakeLevel = 0.2f, .muffler = 1400.0f};
    engine::EngineVoice bike{.exhaustResonance = 170.0f,
                             .intakeResonance = 650.0f,
                             .intakeLevel = 0.5f,
                             .muffler = 3500.0f,
                             .mechanicalNoise = 0.05f};
    // Does what Generate does, but with a chosen voice. Speed and load are the same for both, so
    // the voice alone makes the difference.
    const auto sound = [](const engine::EngineVoice& voice) {
        EngineSoundGenerator generator(kRate, kCylinders, voice);
        std::vector<float> settle(static_cast<size_t>(kRate / 2));
        generator.Render(settle, Cruising(5000.0f, true));
        std::vector<float> heard(static_cast<size_t>(kRate / 2));
        generator.Render(heard, Cruising(5000.0f, true));
        return heard;
    };
    EXPECT_GT(Brightness(sound(bike)), 2.0 * Brightness(sound(car)))
        << "the open pipe is brighter than the silencer";
}

TEST(EngineSoundGenerator, TheOverrunBurbles) {
    // Closed throttle high in the revs: pops now and then; under load, none.
    // Pops crackle: bursts in the sound's fast changes, well above their usual level.
    const auto peaks = [](const std::vector<float>& sound) {
        // The first entry stays 0, having no earlier sample to differ from.
        std::vector<float> crackle(sound.size(), 0.0f);
        for (size_t i = 1; i < sound.size(); ++i) {
            crackle[i] = sound[i] - sound[i - 1];
        }
        std::vector<double> energies = audio_testing::WindowEnergies(crackle, kRate / 200);
        std::vector<double> sorted = energies;
        std::sort(sorted.begin(), sorted.end());
        // The strongest stretch over the median one: overall loudness cancels, so the louder sound
        // under load gains nothing by it.
        return sorted.back() / sorted[sorted.size() / 2];
    };
    EXPECT_GT(peaks(Generate(Cruising(7000.0f, false), 1.0)),
              2.0 * peaks(Generate(Cruising(7000.0f, true), 1.0)));
}

}  // namespace
