/*
 * Plays a main clip that can be paused, sought and looped, plus overlapping one-shots, each
 * through an AudioEmitter of its own. While enabled it is a client of the AudioDevice, whose frame
 * call works out gain, position and attenuation anew, so a changed volume or pitch is heard from
 * the next frame on. A sound started between frames uses CurrentFrame instead. The device must be
 * activated before its buffers are used. startSample_ holds a start position chosen while the main
 * clip is neither playing nor paused.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioEmitter.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/DistanceAttenuation.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The scale is kept because the gain is worked out again each frame.
struct AudioSource::OneShot {
    std::unique_ptr<AudioEmitter> emitter;
    float volumeScale;
};

AudioSource::AudioSource() = default;

AudioSource::~AudioSource() {
    // Channels belong to this world's OpenAL context, which may not be current.
    if (Runtime::Exists() && (main_ || !oneShots_.empty())) {
        // The emitters are members, destroyed only after this body ends, so activating here is
        // early enough.
        if (auto* device = Runtime::Current().FindService<AudioDevice>()) {
            device->Activate();
        }
    }
}

void AudioSource::OnEnable() {
    Behaviour::OnEnable();
    AudioDevice::Get().Register(*this);
    if (playOnAwake && clip) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Behaviour::OnDisable();
    // Stopped before leaving the device, as an unregistered source gets no more frame updates.
    Stop();
    AudioDevice::Get().Unregister(*this);
}

float AudioSource::Gain(float volumeScale) const {
    if (mute) {
        return 0.0f;
    }
    const float group = outputAudioMixerGroup ? outputAudioMixerGroup->Gain() : 1.0f;
    return std::clamp(volume, 0.0f, 1.0f) * group * std::max(volumeScale, 0.0f);
}

EmitterParameters AudioSource::Parameters(const AudioFrame& frame, float volumeScale) const {
    EmitterParameters parameters;
    parameters.gain = Gain(volumeScale);
    parameters.pitch = pitch;
    parameters.spatialBlend = spatialBlend;
    parameters.position = transform().position();
    if (frame.hasListener) {
        parameters.attenuation = DistanceAttenuation::Gain(
            Distance(parameters.position, frame.listenerPosition), minDistance, maxDistance);
    }
    parameters.reverbSlot = frame.reverbSlot;
    return parameters;
}

// Leaves reverbSlot at 0, so a new sound starts without reverb until the next MixFrame passes on
// the zone's slot.
AudioFrame AudioSource::CurrentFrame() const {
    AudioFrame frame;
    if (AudioListener* listener = AudioDevice::Get().activeListener()) {
        frame.hasListener = true;
        frame.listenerPosition = listener->transform().position();
    }
    return frame;
}

void AudioSource::MixFrame(const AudioFrame& frame) {
    if (main_) {
        main_->Apply(Parameters(frame, 1.0f), loop);
    }
    // Finished one-shots are dropped before the update. Paused ones must stay, or UnPause would
    // find nothing to resume.
    std::erase_if(oneShots_, [](const OneShot& shot) {
        return !shot.emitter->isPlaying() && !shot.emitter->isPaused();
    });
    for (OneShot& shot : oneShots_) {
        shot.emitter->Apply(Parameters(frame, shot.volumeScale), false);
    }
}

bool AudioSource::CanPlay() const {
    if (!isActiveAndEnabled()) {
        Log::Warning("AudioSource '{}': cannot play while disabled or inactive", name());
        return false;
    }
    return true;
}

void AudioSource::Play() {
    if (!CanPlay()) {
        return;
    }
    AudioDevice& device = AudioDevice::Get();
    if (!clip || !device.Activate()) {
        return;
    }
    if (!main_) {
        main_ = std::make_unique<AudioEmitter>(device.buffers());
    }
    // startSample_ may have been set for a longer clip: 96000 in a clip of 48000 samples starts at
    // 47999. It is used once, so the following Play begins at 0.
    const int start = std::min(startSample_, clip->samples() - 1);
    main_->Play(clip, start, loop, Parameters(CurrentFrame(), 1.0f));
    startSample_ = 0;
}

void AudioSource::Stop() {
    if (main_) {
        main_->Stop();
    }
    for (OneShot& shot : oneShots_) {
        shot.emitter->Stop();
    }
    oneShots_.clear();
    startSample_ = 0;
}

void AudioSource::Pause() {
    if (main_) {
        main_->Pause();
    }
    for (OneShot& shot : oneShots_) {
        shot.emitter->Pause();
    }
}

void AudioSource::UnPause() {
    if (main_) {
        main_->Resume();
    }
    for (OneShot& shot : oneShots_) {
        shot.emitter->Resume();
    }
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShotClip, float volumeScale) {
    if (!oneShotClip) {
        Log::Warning("AudioSource '{}': PlayOneShot without a clip", name());
        return;
    }
    if (!CanPlay()) {
        return;
    }
    AudioDevice& device = AudioDevice::Get();
    if (!device.Activate()) {
        return;
    }
    auto emitter = std::make_unique<AudioEmitter>(device.buffers());
    emitter->Play(std::move(oneShotClip), 0, false, Parameters(CurrentFrame(), volumeScale));
    oneShots_.push_back({std::move(emitter), volumeScale});
}

bool AudioSource::isPlaying() const {
    if (main_ && main_->isPlaying()) {
        return true;
    }
    return std::any_of(oneShots_.begin(), oneShots_.end(),
                       [](const OneShot& shot) { return shot.emitter->isPlaying(); });
}

// A paused sound still reports its own position; otherwise this is where the next Play is to
// start.
int AudioSource::timeSamples() const {
    if (main_ && (main_->isPlaying() || main_->isPaused())) {
        return main_->samplePosition();
    }
    return startSample_;
}

const AudioClip* AudioSource::TimedClip() const {
    // The clip under way, else the one the next Play starts.
    if (main_ && main_->clip()) {
        return main_->clip().get();
    }
    return clip.get();
}

float AudioSource::time() const {
    const AudioClip* timed = TimedClip();
    return timed ? static_cast<float>(timeSamples()) / static_cast<float>(timed->frequency())
                 : 0.0f;
}

void AudioSource::SetTime(float seconds) {
    const AudioClip* timed = TimedClip();
    if (!timed || std::isnan(seconds)) {
        return;
    }
    // NaN was refused above, as converting it to int is undefined. At 44100 Hz, 1.5 s is sample
    // 66150, cut to 44099 in a one-second clip.
    const int sample = std::clamp(static_cast<int>(std::floor(seconds * timed->frequency())), 0,
                                  timed->samples() - 1);
    if (main_ && (main_->isPlaying() || main_->isPaused())) {
        main_->Seek(sample);
    } else {
        startSample_ = sample;
    }
}

// Reads from the clip's own data the samples that led up to the current position and scales them
// by the present gain. Attenuation, pitch and one-shots are left out, and whatever is not covered
// stays 0.
void AudioSource::GetOutputData(std::span<float> samples, int channel) const {
    std::fill(samples.begin(), samples.end(), 0.0f);
    if (!main_ || !main_->isPlaying() || !main_->clip()) {
        return;
    }
    const AudioClip& playing = *main_->clip();
    const int channels = playing.channels();
    const int read = std::clamp(channel, 0, channels - 1);
    const float gain = Gain(1.0f);
    const long long end = main_->samplePosition();
    const long long count = static_cast<long long>(samples.size());
    for (long long i = 0; i < count; ++i) {
        long long frame = end - count + i;
        // At position 100 with 256 samples asked for, the first frame is -156. In a looping clip
        // of 1000 samples it becomes 844; without looping it stays silent. It wraps once only, so
        // a window longer than the clip can keep zeros at its start.
        if (frame < 0 && loop) {
            frame += playing.samples();
        }
        if (frame >= 0 && frame < playing.samples()) {
            samples[static_cast<size_t>(i)] =
                gain * playing.data()[static_cast<size_t>(frame * channels + read)];
        }
    }
}

}  // namespace engine
