#pragma once

#include "engine/audio/AudioChannel.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/EmitterParameters.h"

#include <memory>

namespace engine {

class AudioBufferCache;

// One clip playing: a flat channel for the 2D share of the spatial blend and a
// positioned channel for the 3D share, kept on the same sample. Channels are
// made when the blend first needs them.
class AudioEmitter {
public:
    explicit AudioEmitter(AudioBufferCache& buffers);
    ~AudioEmitter();
    AudioEmitter(const AudioEmitter&) = delete;
    AudioEmitter& operator=(const AudioEmitter&) = delete;

    void Play(std::shared_ptr<const AudioClip> clip, int startSample, bool loop,
              const EmitterParameters& parameters);
    void Stop();
    void Pause();
    void Resume();
    // Follows changed parameters while playing, adding a channel the blend
    // now needs at the current sample.
    void Apply(const EmitterParameters& parameters, bool loop);

    bool isPlaying() const;
    bool isPaused() const;
    // The sample (per channel) being played, 0 when stopped.
    int samplePosition() const;
    void Seek(int sample);
    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }

private:
    std::unique_ptr<AudioChannel>& Slot(bool positioned) {
        return positioned ? positioned_ : flat_;
    }
    bool Needs(bool positioned, const EmitterParameters& parameters) const;
    AudioChannel& MakeChannel(bool positioned, bool loop, const EmitterParameters& parameters);
    void ApplyTo(AudioChannel& channel, bool loop, const EmitterParameters& parameters) const;
    bool canPosition() const { return clip_ && clip_->channels() == 1; }
    AudioChannel* Reference() const { return flat_ ? flat_.get() : positioned_.get(); }

    AudioBufferCache* buffers_;
    std::shared_ptr<const AudioClip> clip_;
    std::unique_ptr<AudioChannel> flat_;
    std::unique_ptr<AudioChannel> positioned_;
};

}  // namespace engine
