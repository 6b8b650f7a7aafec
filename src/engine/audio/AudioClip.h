#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Decoded sound: interleaved float samples of one or two channels at a sample
// rate. Clips are plain data shared by the sources that play them; the audio
// device uploads them to OpenAL on first play, so one clip serves every world.
class AudioClip {
public:
    static constexpr int kMaxChannels = 2;
    static constexpr int kMaxFrequency = 384000;

    // A silent clip of `lengthSamples` samples per channel; null (with the
    // reason logged) for a shape OpenAL cannot play.
    static std::shared_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels,
                                             int frequency);
    // A clip holding `interleaved`, whose size must be a whole number of frames.
    static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<float> interleaved,
                                                  int channels, int frequency);
    // Why a clip of this shape cannot exist, or empty when it can.
    static std::string ValidateShape(int lengthSamples, int channels, int frequency);

    const std::string& name() const { return name_; }
    // Samples per channel.
    int samples() const { return static_cast<int>(data_.size()) / channels_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    // Seconds.
    float length() const { return static_cast<float>(samples()) / static_cast<float>(frequency_); }

    // Copies interleaved samples starting at sample `offsetSamples` (per
    // channel) into `data`, wrapping around the end like a looping clip. False
    // for an offset outside the clip.
    bool GetData(std::span<float> data, int offsetSamples) const;
    // Writes interleaved samples from `offsetSamples` on, wrapping around the
    // end. Sources that start playing afterwards hear the change.
    bool SetData(std::span<const float> data, int offsetSamples);

    const std::vector<float>& data() const { return data_; }
    // Changes with every SetData, so uploaded copies know they are stale.
    uint64_t revision() const { return revision_; }

private:
    AudioClip(std::string name, std::vector<float> data, int channels, int frequency);

    std::string name_;
    std::vector<float> data_;
    int channels_;
    int frequency_;
    uint64_t revision_ = 1;
};

}  // namespace engine
