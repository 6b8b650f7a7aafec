/*
 * Runs a scene that plays a steady tone, writes the mix to a sound file and reads that file back
 * with libsndfile. RunGame registers the scene and puts the shared arguments in front of those of
 * each test. The known amplitude and volume give a loudness that can be calculated, so both the
 * length and the level of the recording are checked. A second table covers runs that must refuse
 * to start.
 */
#include "engine/app/Application.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 48000;
constexpr float kAmplitude = 0.5f;
constexpr float kVolume = 0.5f;

// A scene that hums a 440 Hz tone straight into the listener's ears.
void HummingScene(engine::Scene&) {
    engine::GameObject::Create("Camera")->AddComponent<engine::AudioListener>();
    // One second of mono samples holds exactly 440 cycles, so the loop joins without a jump that
    // would disturb the measured level.
    std::vector<float> tone(kRate);
    for (size_t i = 0; i < tone.size(); ++i) {
        tone[i] = kAmplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * 440.0 *
                                                           static_cast<double>(i) / kRate));
    }
    auto* source = engine::GameObject::Create("Hum")->AddComponent<engine::AudioSource>();
    source->clip = engine::AudioClip::FromSamples("hum", std::move(tone), 1, kRate);
    source->loop = true;
    source->volume = kVolume;
    source->Play();
}

// Takes the options by value because it inserts the program name and scene in front of them. The
// pointers need to stay valid until Run returns.
int RunGame(std::vector<const char*> options) {
    engine::SceneManager::RegisterScene(52, "audio-out-test", HummingScene);
    options.insert(options.begin(), {"empina", "--scene", "audio-out-test"});
    engine::Application application;
    return application.Run(static_cast<int>(options.size()), options.data());
}

TEST(AudioOut, HeadlessRunWritesItsMixForExactlyItsFrames) {
    testing_support::TempFolder folder;
    const std::string path = (folder / "run.wav").string();
    ASSERT_EQ(RunGame({"--headless", "--frames", "90", "--audio-out", path.c_str()}), 0);

    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
    EXPECT_EQ(info.channels, 2);
    EXPECT_EQ(info.samplerate, kRate);
    // At 60 game frames per second, 90 frames last 1.5 seconds, which is 72000 audio frames. This
    // is an ASSERT because the buffer size below is derived from the count.
    ASSERT_EQ(info.frames, 90 * kRate / 60);
    std::vector<float> samples(static_cast<size_t>(info.frames * info.channels));
    // Counts in frames, not single samples, so the buffer holds frames times channels: 144000
    // floats for stereo.
    sf_readf_float(file, samples.data(), info.frames);
    sf_close(file);
    double sum = 0.0;
    for (float sample : samples) {
        sum += static_cast<double>(sample) * sample;
    }
    const double rms = std::sqrt(sum / static_cast<double>(samples.size()));
    // A sine's root mean square is its peak divided by the square root of 2. Here the peak is 0.5
    // * 0.5 = 0.25, which gives about 0.177. The mean runs over both channels, so each must carry
    // the tone at full level.
    EXPECT_NEAR(rms, kAmplitude * kVolume / std::sqrt(2.0), 0.002);
}

struct RefusedRun {
    const char* name;
    std::vector<const char*> options;
    int exitCode;
};

class AudioOutRefused : public ::testing::TestWithParam<RefusedRun> {};

TEST_P(AudioOutRefused, RunDoesNotStart) {
    EXPECT_EQ(RunGame(GetParam().options), GetParam().exitCode);
}

// The exit codes tell the two refusals apart: 2 for recording without --headless, and 1 for an
// output file in a folder that does not exist.
INSTANTIATE_TEST_SUITE_P(
    Runs, AudioOutRefused,
    ::testing::Values(RefusedRun{"Windowed", {"--frames", "1", "--audio-out", "/tmp/x.wav"}, 2},
                      RefusedRun{
                          "UnwritableFile",
                          {"--headless", "--frames", "1", "--audio-out", "/no/such/folder/run.wav"},
                          1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
