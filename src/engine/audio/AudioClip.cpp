/*
 * Builds clips of interleaved float samples and copies samples in and out of them. Both factories
 * check the shape with ValidateShape before they reach the private constructor, so a clip is never
 * empty, which the wrap-around in GetData and SetData relies on. SetData also raises the revision,
 * by which older uploads are recognised.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<float> data, int channels, int frequency)
    : name_(std::move(name)), data_(std::move(data)), channels_(channels), frequency_(frequency) {}

std::string AudioClip::ValidateShape(int lengthSamples, int channels, int frequency) {
    if (lengthSamples <= 0) {
        return "a clip needs at least one sample";
    }
    if (channels < 1 || channels > kMaxChannels) {
        return fmt::format("{} channels; only mono and stereo can be played", channels);
    }
    if (frequency < 1 || frequency > kMaxFrequency) {
        return fmt::format("sample rate {} Hz is out of range", frequency);
    }
    return {};
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels,
                                             int frequency) {
    std::string problem = ValidateShape(lengthSamples, channels, frequency);
    if (!problem.empty()) {
        Log::Error("AudioClip '{}': {}", name, problem);
        return nullptr;
    }
    // The vector fills itself with zeros, which is silence.
    std::vector<float> silence(static_cast<size_t>(lengthSamples) * static_cast<size_t>(channels));
    return std::shared_ptr<AudioClip>(
        new AudioClip(std::move(name), std::move(silence), channels, frequency));
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> interleaved,
                                                  int channels, int frequency) {
    // Avoids dividing by zero before ValidateShape has run. The real channel count is still passed
    // on, so a count of 0 is refused and named in the log.
    const int safeChannels = channels > 0 ? channels : 1;
    std::string problem =
        ValidateShape(static_cast<int>(interleaved.size()) / safeChannels, channels, frequency);
    // Reached only with a valid channel count, so the remainder is defined. Five stereo samples
    // pass the shape check as 5 / 2 = 2 frames but fail here, as one sample is left over.
    if (problem.empty() && interleaved.size() % static_cast<size_t>(channels) != 0) {
        problem = "the samples are not a whole number of frames";
    }
    if (!problem.empty()) {
        Log::Error("AudioClip '{}': {}", name, problem);
        return nullptr;
    }
    return std::shared_ptr<AudioClip>(
        new AudioClip(std::move(name), std::move(interleaved), channels, frequency));
}

bool AudioClip::GetData(std::span<float> data, int offsetSamples) const {
    if (offsetSamples < 0 || offsetSamples >= samples()) {
        Log::Error("AudioClip '{}': GetData offset {} is outside the clip", name_, offsetSamples);
        return false;
    }
    // Turns a frame offset into an index of single samples. In a stereo clip of 4 frames, offset 3
    // starts at index 6, and reading four values takes 6, 7, 0 and 1.
    size_t read = static_cast<size_t>(offsetSamples) * static_cast<size_t>(channels_);
    for (float& sample : data) {
        sample = data_[read];
        read = (read + 1) % data_.size();
    }
    return true;
}

bool AudioClip::SetData(std::span<const float> data, int offsetSamples) {
    if (offsetSamples < 0 || offsetSamples >= samples()) {
        Log::Error("AudioClip '{}': SetData offset {} is outside the clip", name_, offsetSamples);
        return false;
    }
    // Data longer than the clip wraps around and overwrites what this call wrote first, so the
    // last values stay.
    size_t write = static_cast<size_t>(offsetSamples) * static_cast<size_t>(channels_);
    for (float sample : data) {
        data_[write] = sample;
        write = (write + 1) % data_.size();
    }
    // AudioBufferCache compares this number, so the next request for a buffer uploads the changed
    // samples.
    ++revision_;
    return true;
}

}  // namespace engine
