#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioFrame.h"
#include "engine/audio/MixerGroup.h"
#include "engine/core/Behaviour.h"

#include <memory>
#include <span>
#include <vector>

namespace engine {

class AudioEmitter;
struct EmitterParameters;

// Plays a clip at its object: flat (spatialBlend 0), positioned around the
// listener with distance rolloff (1), or a blend of both. Settings are read
// every frame, so volume, pitch and blend can change while it plays; one-shots
// overlap the main clip and each other. Disabling the component stops it.
class AudioSource : public Behaviour, public AudioClient {
public:
    AudioSource();
    ~AudioSource() override;

    void OnEnable() override;
    void OnDisable() override;
    void MixFrame(const AudioFrame& frame) override;

    // Plays `clip` from the start (or from a time set before). A disabled
    // source does not play and says so in the log.
    void Play();
    // Stops the clip and every one-shot; time returns to 0.
    void Stop();
    void Pause();
    void UnPause();
    // Plays `oneShotClip` once over whatever plays, at volume × volumeScale.
    void PlayOneShot(std::shared_ptr<AudioClip> oneShotClip, float volumeScale = 1.0f);

    // The clip or a one-shot is playing (a paused source is not).
    bool isPlaying() const;
    // Seconds into the clip; setting it while playing jumps there, setting it
    // before Play starts there.
    float time() const;
    void SetTime(float seconds);
    int timeSamples() const;

    // The last samples of `channel` this source sent out, scaled by its
    // volume, oldest first; zeros while it is silent.
    void GetOutputData(std::span<float> samples, int channel) const;

    std::shared_ptr<AudioClip> clip;
    std::shared_ptr<MixerGroup> outputAudioMixerGroup;
    bool loop = false;
    bool playOnAwake = true;
    bool mute = false;
    float volume = 1.0f;
    float pitch = 1.0f;
    float spatialBlend = 0.0f;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;

private:
    struct OneShot;

    EmitterParameters Parameters(const AudioFrame& frame, float volumeScale) const;
    // The frame as it stands between audio phases, for sounds started in Update.
    AudioFrame CurrentFrame() const;
    float Gain(float volumeScale) const;
    const AudioClip* TimedClip() const;
    // False, with a warning, while the source is disabled or inactive.
    bool CanPlay() const;

    std::unique_ptr<AudioEmitter> main_;
    std::vector<OneShot> oneShots_;
    int startSample_ = 0;
};

}  // namespace engine
