/*
 * Wraps one OpenAL source, made in the constructor and freed in the destructor. Whether it is
 * positional is settled at construction; most later calls pass a setting straight on to the
 * source. Sound arrives either through SetBuffer or through a queue that the caller fills with
 * QueueBuffer and drains with UnqueueProcessed.
 */
#include "engine/audio/AudioChannel.h"

#include "engine/audio/AlCoordinates.h"

#include <AL/al.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <algorithm>

namespace engine {

AudioChannel::AudioChannel(bool positional) : positional_(positional) {
    alGenSources(1, &source_);
    alSourcef(source_, AL_ROLLOFF_FACTOR, 0.0f);
    // A flat source is placed relative to the listener, at zero distance, so it follows the
    // listener and is not panned.
    alSourcei(source_, AL_SOURCE_RELATIVE, positional ? AL_FALSE : AL_TRUE);
    alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, positional ? AL_FALSE : AL_TRUE);
    alSource3f(source_, AL_POSITION, 0.0f, 0.0f, 0.0f);
}

AudioChannel::~AudioChannel() {
    if (source_ != 0) {
        // OpenAL refuses to change the buffer of a playing source, so it stops first. Detaching
        // the buffer then lets its owner delete it.
        alSourceStop(source_);
        alSourcei(source_, AL_BUFFER, 0);
        alDeleteSources(1, &source_);
    }
}

void AudioChannel::SetBuffer(uint32_t buffer) {
    // Works only on a source that is neither playing nor paused; OpenAL rejects it otherwise.
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer));
}

void AudioChannel::QueueBuffer(uint32_t buffer) {
    ALuint id = buffer;
    alSourceQueueBuffers(source_, 1, &id);
}

std::vector<uint32_t> AudioChannel::UnqueueProcessed() {
    ALint processed = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
    // Clamped because a negative count would turn into a huge size. When nothing has finished the
    // result is empty and the queue is left alone.
    std::vector<uint32_t> buffers(static_cast<size_t>(std::max(processed, 0)));
    if (!buffers.empty()) {
        alSourceUnqueueBuffers(source_, processed, buffers.data());
    }
    return buffers;
}

void AudioChannel::SetGain(float gain) {
    // OpenAL rejects negative gains, so -0.2 is sent as 0.
    alSourcef(source_, AL_GAIN, std::max(gain, 0.0f));
}

void AudioChannel::SetPitch(float pitch) {
    alSourcef(source_, AL_PITCH, pitch);
}

void AudioChannel::SetLooping(bool looping) {
    alSourcei(source_, AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
}

void AudioChannel::SetPosition(Vector3 position) {
    if (positional_) {
        Vector3 al = AlCoordinates::FromWorld(position);
        alSource3f(source_, AL_POSITION, al.x, al.y, al.z);
    }
}

void AudioChannel::SetReverbSlot(uint32_t slot) {
    // Slot 0 is both the starting value here and a new source's state, so a channel without reverb
    // makes no call.
    if (slot == reverbSlot_) {
        return;
    }
    reverbSlot_ = slot;
    alSource3i(source_, AL_AUXILIARY_SEND_FILTER, static_cast<ALint>(slot), 0, AL_FILTER_NULL);
}

void AudioChannel::Play() {
    alSourcePlay(source_);
}

void AudioChannel::Stop() {
    alSourceStop(source_);
}

void AudioChannel::Pause() {
    alSourcePause(source_);
}

void AudioChannel::Rewind() {
    alSourceRewind(source_);
}

AudioChannel::State AudioChannel::state() const {
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    if (state == AL_PLAYING) {
        return State::Playing;
    }
    // A source that has not played yet, or was rewound, is in OpenAL's initial state and also
    // reports Stopped.
    return state == AL_PAUSED ? State::Paused : State::Stopped;
}

int AudioChannel::sampleOffset() const {
    ALint offset = 0;
    alGetSourcei(source_, AL_SAMPLE_OFFSET, &offset);
    return offset;
}

void AudioChannel::SetSampleOffset(int offset) {
    alSourcei(source_, AL_SAMPLE_OFFSET, std::max(offset, 0));
}

void AudioChannel::PlayTogether(std::span<AudioChannel* const> channels) {
    std::vector<ALuint> sources;
    for (AudioChannel* channel : channels) {
        sources.push_back(channel->source_);
    }
    if (!sources.empty()) {
        // One call starts the whole group; separate calls could fall into different mixing steps
        // and drift apart by some samples.
        alSourcePlayv(static_cast<ALsizei>(sources.size()), sources.data());
    }
}

}  // namespace engine
