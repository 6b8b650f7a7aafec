/*
 * Plays one clip through up to two channels that must stay on the same sample. Play builds the
 * channels the parameters call for and starts them in one call; Apply then passes on changed
 * parameters and adds a channel that has become needed, but drops none. State and position are
 * read from one reference channel, the flat one if it exists. The buffer cache is borrowed and
 * must outlive its use here.
 */
#include "engine/audio/AudioEmitter.h"

#include "engine/audio/AudioBufferCache.h"

#include <algorithm>
#include <vector>

namespace engine {

AudioEmitter::AudioEmitter(AudioBufferCache& buffers) : buffers_(&buffers) {}

// Members are destroyed in reverse order, so both channels go before clip_, as in Play.
AudioEmitter::~AudioEmitter() = default;

void AudioEmitter::Play(std::shared_ptr<const AudioClip> clip, int startSample, bool loop,
                        const EmitterParameters& parameters) {
    // Channels hold buffers of the old clip: drop them before letting it go.
    flat_.reset();
    positioned_.reset();
    clip_ = std::move(clip);
    if (!clip_) {
        return;
    }
    std::vector<AudioChannel*> started;
    for (bool positioned : {false, true}) {
        if (Needs(positioned, parameters)) {
            AudioChannel& channel = MakeChannel(positioned, loop, parameters);
            channel.SetSampleOffset(startSample);
            started.push_back(&channel);
        }
    }
    AudioChannel::PlayTogether(started);
}

bool AudioEmitter::Needs(bool positioned, const EmitterParameters& parameters) const {
    return positioned ? parameters.NeedsPositioned(canPosition())
                      : parameters.NeedsFlat(canPosition());
}

// Returns the channel set up but not started, so that the caller can set its offset first and then
// start it alone or together with the other one.
AudioChannel& AudioEmitter::MakeChannel(bool positioned, bool loop,
                                        const EmitterParameters& parameters) {
    auto& slot = Slot(positioned);
    slot = std::make_unique<AudioChannel>(positioned);
    slot->SetBuffer(buffers_->BufferFor(clip_, !positioned));
    ApplyTo(*slot, loop, parameters);
    return *slot;
}

void AudioEmitter::ApplyTo(AudioChannel& channel, bool loop,
                           const EmitterParameters& parameters) const {
    channel.SetGain(channel.positional() ? parameters.PositionedGain()
                                         : parameters.FlatGain(canPosition()));
    channel.SetPitch(std::max(parameters.pitch, 0.0f));
    channel.SetLooping(loop);
    channel.SetPosition(parameters.position);
    channel.SetReverbSlot(parameters.reverbSlot);
}

void AudioEmitter::Apply(const EmitterParameters& parameters, bool loop) {
    if (!clip_) {
        return;
    }
    // Both are read before the loop, because a flat channel added there becomes the reference at
    // once and, not yet started, would give the wrong state and position.
    const bool playing = isPlaying();
    const int position = samplePosition();
    for (bool positioned : {false, true}) {
        if (auto& channel = Slot(positioned)) {
            ApplyTo(*channel, loop, parameters);
        } else if (playing && Needs(positioned, parameters)) {
            AudioChannel& added = MakeChannel(positioned, loop, parameters);
            added.SetSampleOffset(position);
            added.Play();
        }
    }
}

void AudioEmitter::Stop() {
    for (auto* channel : {flat_.get(), positioned_.get()}) {
        if (channel) {
            channel->Stop();
        }
    }
}

void AudioEmitter::Pause() {
    for (auto* channel : {flat_.get(), positioned_.get()}) {
        // A channel that has already ended stays stopped, so Resume will not start it over.
        if (channel && channel->state() == AudioChannel::State::Playing) {
            channel->Pause();
        }
    }
}

void AudioEmitter::Resume() {
    std::vector<AudioChannel*> paused;
    for (auto* channel : {flat_.get(), positioned_.get()}) {
        if (channel && channel->state() == AudioChannel::State::Paused) {
            paused.push_back(channel);
        }
    }
    // One call starts both, so that neither channel runs ahead of the other.
    AudioChannel::PlayTogether(paused);
}

bool AudioEmitter::isPlaying() const {
    AudioChannel* reference = Reference();
    return reference && reference->state() == AudioChannel::State::Playing;
}

bool AudioEmitter::isPaused() const {
    AudioChannel* reference = Reference();
    return reference && reference->state() == AudioChannel::State::Paused;
}

int AudioEmitter::samplePosition() const {
    AudioChannel* reference = Reference();
    return reference ? reference->sampleOffset() : 0;
}

void AudioEmitter::Seek(int sample) {
    for (auto* channel : {flat_.get(), positioned_.get()}) {
        if (channel) {
            channel->SetSampleOffset(sample);
        }
    }
}

}  // namespace engine
