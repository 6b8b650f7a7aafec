#pragma once

#include "engine/math/Vector.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// One OpenAL source of the current audio device, playing either a static
// buffer or a queue of streamed buffers. A flat channel plays its buffer's
// channels straight to the speakers; a positional channel is panned from its
// position around the listener. Distance attenuation is ours (the channel's
// gain), so that mono and stereo sounds, the reverb send and the 2D/3D blend
// all follow one model.
class AudioChannel {
public:
    enum class State { Stopped, Playing, Paused };

    explicit AudioChannel(bool positional);
    ~AudioChannel();
    AudioChannel(const AudioChannel&) = delete;
    AudioChannel& operator=(const AudioChannel&) = delete;

    bool positional() const { return positional_; }

    void SetBuffer(uint32_t buffer);
    void QueueBuffer(uint32_t buffer);
    // Takes the buffers the mixer has finished with off the queue.
    std::vector<uint32_t> UnqueueProcessed();

    void SetGain(float gain);
    void SetPitch(float pitch);
    void SetLooping(bool looping);
    // World position (engine coordinates); ignored by flat channels.
    void SetPosition(Vector3 position);
    // Routes a share of the sound to the reverb slot (0 for none).
    void SetReverbSlot(uint32_t slot);

    void Play();
    void Stop();
    void Pause();
    // Back to the initial state, so that buffers queued next wait to be played.
    void Rewind();
    State state() const;
    // Sample position within the buffer (or the queue's first buffer).
    int sampleOffset() const;
    void SetSampleOffset(int offset);

    // Starts several channels on the same sample.
    static void PlayTogether(std::span<AudioChannel* const> channels);

private:
    uint32_t source_ = 0;
    bool positional_;
    uint32_t reverbSlot_ = 0;
};

}  // namespace engine
