/*
 * Checks how clips are built from raw samples and loaded from files, both when that works and when
 * it must fail. File tests write a real file into a temporary folder, load it through LoadAndWait,
 * which steps the world until the request is finished, and then look at the decoded samples and at
 * the sound a source makes of them. Damaged input comes from small maker functions that take the
 * folder and return the address to load, so one test body covers them all.
 */
#include "AudioTestWorld.h"
#include "SignalAnalysis.h"

#include "engine/audio/AudioClipRequest.h"
#include "engine/audio/AudioFileDecoder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <fstream>

namespace {

using audio_testing::AudioTestWorld;

// Offsets count frames, not floats. The clip has 4 frames of 2 channels, so writing at frame 3
// puts 1 and 2 in the last frame and wraps 3, 4, 5, 6 into frames 0 and 1; frame 2 keeps its
// zeros.
TEST(AudioClip, GetAndSetDataWrapAroundTheEnd) {
    auto clip = engine::AudioClip::Create("clip", 4, 2, 8000);
    ASSERT_NE(clip, nullptr);
    const std::vector<float> written{1, 2, 3, 4, 5, 6};
    ASSERT_TRUE(clip->SetData(written, 3));
    std::vector<float> read(8);
    ASSERT_TRUE(clip->GetData(read, 0));
    EXPECT_EQ(read, (std::vector<float>{3, 4, 5, 6, 0, 0, 1, 2}));
    // Length follows from frames, not from the 8 floats: 4 / 8000 is half a millisecond.
    EXPECT_FLOAT_EQ(clip->length(), 4.0f / 8000.0f);
    // Frame 4 is one past the end. Reading wraps, but the starting offset itself has to lie in 0
    // to 3.
    EXPECT_FALSE(clip->GetData(read, 4));
}

struct BadShape {
    int samples;
    int channels;
    int frequency;
};

class AudioClipShape : public ::testing::TestWithParam<BadShape> {};

// A refusal has to be reported exactly once, so a second error line for the same clip fails the
// test as well.
TEST_P(AudioClipShape, UnplayableShapeGivesNoClipAndALogLine) {
    testing_support::HeadlessWorld world;
    EXPECT_EQ(engine::AudioClip::Create("bad", GetParam().samples, GetParam().channels,
                                        GetParam().frequency),
              nullptr);
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 1);
}

// Each shape has one value out of range and the others valid, so a failure points at the check
// concerned: no samples, no channels, too many channels, no frequency.
INSTANTIATE_TEST_SUITE_P(Shapes, AudioClipShape,
                         ::testing::Values(BadShape{0, 1, 44100}, BadShape{10, 0, 44100},
                                           BadShape{10, 6, 44100}, BadShape{10, 1, 0}));

struct FileFormat {
    // Becomes the suffix of the test's name, where GoogleTest accepts only letters, digits and
    // underscores.
    const char* name;
    // A libsndfile container combined with the encoding inside it.
    int format;
    const char* extension;
    // Lossy codecs pad or trim the start and end a little.
    double lengthTolerance;
};

class AudioClipFile : public ::testing::TestWithParam<FileFormat> {};

// Returns void because ASSERT needs that. A failed ASSERT leaves just this function, and the
// calling test goes on.
void WriteSine(const std::string& path, int format, int rate, int channels, double seconds) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
    const int frames = static_cast<int>(seconds * rate);
    std::vector<float> tone = audio_testing::Sine(440.0, 0.5, frames, rate);
    std::vector<float> interleaved;
    for (float sample : tone) {
        // Repeats the sample once per channel, which gives the interleaved layout libsndfile
        // expects, with the same tone on all channels.
        interleaved.insert(interleaved.end(), static_cast<size_t>(channels), sample);
    }
    // The count is in frames: one second of stereo at 44100 is 44100 here, although the buffer
    // holds 88200 floats.
    sf_writef_float(file, interleaved.data(), frames);
    // Closing completes the header and flushes the data, so it must come before a caller loads or
    // shortens the file.
    sf_close(file);
}

// Pins down the order of a load: the request is not done when Load returns, it is done after one
// step, and a second step must not announce it again. Failed loads go through the same checks, so
// they have to complete once too.
std::shared_ptr<engine::AudioClipRequest> LoadAndWait(AudioTestWorld& audio,
                                                      const std::string& address) {
    auto request = engine::AudioClipRequest::Load(address);
    int completions = 0;
    request->completed.Add([&completions](engine::AudioClipRequest&) { ++completions; });
    EXPECT_FALSE(request->isDone());
    audio.world().Step();
    EXPECT_TRUE(request->isDone());
    audio.world().Step();
    EXPECT_EQ(completions, 1);
    return request;
}

TEST_P(AudioClipFile, EachFormatLoadsAndPlaysItsTone) {
    testing_support::TempFolder folder;
    const std::string path =
        (folder.Path() / (std::string("tone.") + GetParam().extension)).string();
    WriteSine(path, GetParam().format, 44100, 2, 1.0);

    AudioTestWorld audio;
    auto request = LoadAndWait(audio, "file://" + path);
    ASSERT_TRUE(request->succeeded()) << request->error();
    const engine::AudioClip& clip = *request->clip();
    EXPECT_EQ(clip.name(), "tone");
    EXPECT_EQ(clip.channels(), 2);
    EXPECT_EQ(clip.frequency(), 44100);
    // Compared with a tolerance in seconds: 1e-4 is about 4 frames at 44100, while the 0.06 for
    // MP3 is 2646 frames, a little over two MP3 frames of 1152 samples.
    EXPECT_NEAR(clip.length(), 1.0, GetParam().lengthTolerance);
    std::vector<float> left = audio_testing::Channel(clip.data(), 2, 0);
    EXPECT_NEAR(audio_testing::DominantFrequency(left, 44100, 100, 1000), 440.0, 1.0);

    engine::AudioSource& source = audio.AddSource("Music", engine::Vector3(0.0f));
    source.clip = request->clip();
    source.Play();
    // Recorded from the mix, hence the device's rate here and the file's own rate in the check on
    // the decoded samples above.
    std::vector<float> heard = audio.RecordChannel(0.25, 0);
    EXPECT_NEAR(audio_testing::DominantFrequency(heard, AudioTestWorld::kRate, 100, 1000), 440.0,
                1.0);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, AudioClipFile,
    ::testing::Values(FileFormat{"Wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, "wav", 1e-4},
                      FileFormat{"Flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, "flac", 1e-4},
                      FileFormat{"Ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, "ogg", 0.01},
                      FileFormat{"Mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, "mp3", 0.06}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadFile {
    const char* name;
    // Writes the file into the folder and returns the address to load.
    std::string (*make)(const std::filesystem::path& folder);
};

std::string WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    // Binary mode keeps the bytes as given on every platform, and the stream closes at the end of
    // the statement.
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
}

std::string TruncatedWav(const std::filesystem::path& folder) {
    const std::string path = (folder / "cut.wav").string();
    WriteSine(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 1, 0.1);
    // A plain PCM WAV header takes 44 bytes, so 20 bytes end inside it and no sample is left.
    std::filesystem::resize_file(path, 20);
    return path;
}

std::string HeaderThenNoise(const std::filesystem::path& folder) {
    // Starts with the four bytes that open an Ogg page, so the file passes for Ogg until its
    // contents are parsed.
    return WriteBytes(folder / "noise.ogg", "OggS" + std::string(200, '\x5a'));
}

std::string TextFile(const std::filesystem::path& folder) {
    return WriteBytes(folder / "notes.mp3", "these are not sounds\n");
}

std::string EmptyFile(const std::filesystem::path& folder) {
    return WriteBytes(folder / "empty.wav", "");
}

std::string MissingFile(const std::filesystem::path& folder) {
    // Creates nothing; the folder exists but the file does not.
    return "file://" + (folder / "missing.flac").string();
}

std::string Folder(const std::filesystem::path& folder) {
    // The path exists and can be found, yet it is a directory.
    return folder.string();
}

std::string WebAddress(const std::filesystem::path&) {
    return "https://example.com/song.mp3";
}

class AudioClipBadFile : public ::testing::TestWithParam<BadFile> {};

TEST_P(AudioClipBadFile, FailsWithAnErrorText) {
    testing_support::TempFolder folder;
    const std::string address = GetParam().make(folder.Path());
    AudioTestWorld audio;
    auto request = LoadAndWait(audio, address);
    EXPECT_FALSE(request->succeeded());
    EXPECT_EQ(request->clip(), nullptr);
    EXPECT_FALSE(request->error().empty());
}

INSTANTIATE_TEST_SUITE_P(Damaged, AudioClipBadFile,
                         ::testing::Values(BadFile{"Truncated", TruncatedWav},
                                           BadFile{"HeaderThenNoise", HeaderThenNoise},
                                           BadFile{"Text", TextFile}, BadFile{"Empty", EmptyFile},
                                           BadFile{"Missing", MissingFile},
                                           BadFile{"Folder", Folder},
                                           BadFile{"WebAddress", WebAddress}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AudioClipRequest, LocalAddressesAreFilePaths) {
    EXPECT_EQ(engine::AudioClipRequest::LocalPath("file:///music/a b.mp3"), "/music/a b.mp3");
    EXPECT_EQ(engine::AudioClipRequest::LocalPath("/music/song.ogg"), "/music/song.ogg");
    EXPECT_EQ(engine::AudioClipRequest::LocalPath("http://host/song.ogg"), "");
}

}  // namespace
