#pragma once

#include "engine/audio/AudioChannel.h"
#include "engine/audio/EmitterParameters.h"

#include <cstdint>
#include <deque>
#include <span>
#include <vector>

namespace engine {

// A sound made while it plays: mono blocks queued on a flat and a positioned
// channel that always run together, so the spatial blend of generated sound
// works like a clip's.
class StreamEmitter {
public:
    explicit StreamEmitter(int frequency);
    ~StreamEmitter();
    StreamEmitter(const StreamEmitter&) = delete;
    StreamEmitter& operator=(const StreamEmitter&) = delete;

    // Samples queued that the mixer has not played yet.
    int PendingSamples();
    void Queue(std::span<const float> mono);
    // Starts (or, after running dry, restarts) the queued sound.
    void EnsurePlaying();
    // Stops and forgets everything queued.
    void Stop();
    void Apply(const EmitterParameters& parameters);
    bool isPlaying() const;

private:
    struct Stream {
        explicit Stream(bool positioned) : channel(positioned) {}
        AudioChannel channel;
        std::vector<uint32_t> spare;
        std::deque<int> queuedSizes;
    };

    void Recycle(Stream& stream);
    uint32_t TakeBuffer(Stream& stream);

    int frequency_;
    Stream flat_{false};
    Stream positioned_{true};
    std::vector<uint32_t> allBuffers_;
    std::vector<float> widened_;
};

}  // namespace engine
