/*
 * Records the mix into a WAV file while the world steps, then reads the file back with libsndfile
 * to compare its length, level and pitch with the tone that was played. A second test covers a
 * path that cannot be written.
 */
#include "AudioTestWorld.h"
#include "SignalAnalysis.h"

#include "engine/audio/AudioRecorder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <sndfile.h>

namespace {

using audio_testing::AudioTestWorld;

TEST(AudioRecorder, WavHoldsExactlyTheFramesTimeOfTheMix) {
    testing_support::TempFolder folder;
    const std::string path = (folder / "mix.wav").string();
    {
        // The recorder is declared after the world and so is destroyed before it. Both are gone
        // when the block ends, before the file is opened for reading.
        AudioTestWorld audio;
        std::string error;
        auto recorder = engine::AudioRecorder::Start(engine::AudioDevice::Get(), path, error);
        ASSERT_NE(recorder, nullptr) << error;
        engine::AudioSource& source = audio.AddSource("Tone", engine::Vector3(0.0f));
        source.clip = AudioTestWorld::SineClip(440.0, 0.5, 2.0);
        source.Play();
        // 90 steps at 60 a second are 1.5 s, shorter than the 2 s clip, so the tone fills the
        // whole recording.
        audio.world().Step(90);
        EXPECT_EQ(recorder->framesWritten(), 90 * AudioTestWorld::kRate / 60);
    }
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(info.channels, 2);
    EXPECT_EQ(info.samplerate, AudioTestWorld::kRate);
    ASSERT_EQ(info.frames, 90 * AudioTestWorld::kRate / 60);
    std::vector<float> samples(static_cast<size_t>(info.frames * 2));
    sf_readf_float(file, samples.data(), info.frames);
    sf_close(file);
    std::vector<float> left = audio_testing::Channel(samples, 2, 0);
    EXPECT_NEAR(audio_testing::Rms(left), 0.5 / std::sqrt(2.0), 0.005);
    EXPECT_NEAR(audio_testing::DominantFrequency(left, AudioTestWorld::kRate, 100, 1000), 440.0,
                1.0);
}

TEST(AudioRecorder, UnwritablePathIsRefusedWithAReason) {
    testing_support::HeadlessWorld world;
    std::string error;
    auto recorder =
        engine::AudioRecorder::Start(engine::AudioDevice::Get(), "/no/such/folder/mix.wav", error);
    EXPECT_EQ(recorder, nullptr);
    // The reason must name the path, so that a user can see which file was refused.
    EXPECT_NE(error.find("/no/such/folder/mix.wav"), std::string::npos);
}

}  // namespace
