/*
 * Decodes a whole sound file into an AudioClip of interleaved floats, checking the file, its shape
 * and its length in turn; the first problem ends the work with an error text and a null clip.
 */
#include "engine/audio/AudioFileDecoder.h"

#include <fmt/format.h>
#include <sndfile.h>

#include <filesystem>
#include <vector>

namespace engine {

namespace {

constexpr sf_count_t kReadFrames = 4096;

struct SoundFileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};
using SoundFile = std::unique_ptr<SNDFILE, SoundFileCloser>;

// Only the folder and the last extension are dropped: "sfx/door.open.wav" gives "door.open".
std::string FileName(const std::string& path) {
    return std::filesystem::path(path).stem().string();
}

AudioDecodeResult Failure(const std::string& path, const std::string& reason) {
    return {nullptr, fmt::format("cannot decode '{}': {}", path, reason)};
}

}  // namespace

AudioDecodeResult AudioFileDecoder::Decode(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return Failure(path, "no such file");
    }
    SF_INFO info{};
    SoundFile file(sf_open(path.c_str(), SFM_READ, &info));
    if (!file) {
        return Failure(path, sf_strerror(nullptr));
    }
    // The length is not known yet, so 1 is passed for it. Channel count and rate are checked here
    // because the block size below depends on the channels.
    std::string shapeProblem = AudioClip::ValidateShape(1, info.channels, info.samplerate);
    if (!shapeProblem.empty()) {
        return Failure(path, shapeProblem);
    }
    // Compressed formats only estimate their length up front, so read to the end.
    std::vector<float> samples;
    std::vector<float> block(static_cast<size_t>(kReadFrames * info.channels));
    for (;;) {
        sf_count_t frames = sf_readf_float(file.get(), block.data(), kReadFrames);
        if (frames <= 0) {
            break;
        }
        // Checked before the block is added, so a clip may reach the limit exactly but never pass
        // it.
        if (static_cast<long long>(samples.size()) + frames * info.channels > kMaxTotalSamples) {
            return Failure(path, "the sound is too long to load");
        }
        samples.insert(samples.end(), block.begin(), block.begin() + frames * info.channels);
    }
    // The loop ends on a failed read as well as at the end of the file; this tells them apart, so
    // a partial read is not returned as a shorter clip.
    if (sf_error(file.get()) != SF_ERR_NO_ERROR) {
        return Failure(path, sf_strerror(file.get()));
    }
    if (samples.empty()) {
        return Failure(path, "the file holds no sound");
    }
    auto clip =
        AudioClip::FromSamples(FileName(path), std::move(samples), info.channels, info.samplerate);
    return {clip, clip ? std::string() : "the decoded sound has an unplayable shape"};
}

}  // namespace engine
