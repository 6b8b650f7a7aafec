/*
 * Plays generated mono blocks through two channels at once, one fed a stereo copy and the other
 * the mono original. Queue fills a buffer for each channel, EnsurePlaying starts both together,
 * and Recycle moves played buffers to a spare list from which TakeBuffer serves later blocks. Both
 * channels receive the same blocks in the same order, so the positioned one alone answers for the
 * playing state and the backlog.
 */
#include "engine/audio/StreamEmitter.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <numeric>

namespace engine {

StreamEmitter::StreamEmitter(int frequency) : frequency_(frequency) {}

StreamEmitter::~StreamEmitter() {
    Stop();
    // AL refuses to delete a buffer that a source still uses, so both channels let go of theirs
    // before the deletion below.
    flat_.channel.SetBuffer(0);
    positioned_.channel.SetBuffer(0);
    if (!allBuffers_.empty()) {
        alDeleteBuffers(static_cast<ALsizei>(allBuffers_.size()), allBuffers_.data());
    }
}

void StreamEmitter::Recycle(Stream& stream) {
    // A stopped source counts every buffer as played, even ones queued later:
    // once emptied it is rewound, so that new blocks wait for the next play.
    const bool stopped = stream.channel.state() == AudioChannel::State::Stopped;
    for (uint32_t buffer : stream.channel.UnqueueProcessed()) {
        stream.spare.push_back(buffer);
        if (!stream.queuedSizes.empty()) {
            stream.queuedSizes.pop_front();
        }
    }
    if (stopped) {
        stream.channel.Rewind();
        stream.queuedSizes.clear();
    }
}

uint32_t StreamEmitter::TakeBuffer(Stream& stream) {
    if (!stream.spare.empty()) {
        uint32_t buffer = stream.spare.back();
        stream.spare.pop_back();
        return buffer;
    }
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    // Buffers move between the queue and the spare list, so this list is the full record that the
    // destructor deletes from.
    allBuffers_.push_back(buffer);
    return buffer;
}

int StreamEmitter::PendingSamples() {
    // Played blocks leave the queue first, so that the sum counts only those still queued. Two
    // blocks of 1024 with an offset of 300 leave 1748 samples.
    Recycle(flat_);
    Recycle(positioned_);
    const auto& sizes = positioned_.queuedSizes;
    const int queued = std::accumulate(sizes.begin(), sizes.end(), 0);
    return std::max(queued - positioned_.channel.sampleOffset(), 0);
}

void StreamEmitter::Queue(std::span<const float> mono) {
    if (mono.empty()) {
        return;
    }
    // Each sample is written to both the left and right side, so {a, b} becomes {a, a, b, b}.
    // OpenAL does not spatialise stereo buffers, which keeps this copy flat.
    widened_.resize(mono.size() * 2);
    for (size_t i = 0; i < mono.size(); ++i) {
        widened_[2 * i] = mono[i];
        widened_[2 * i + 1] = mono[i];
    }
    const auto bytes = static_cast<ALsizei>(mono.size() * sizeof(float));
    uint32_t positioned = TakeBuffer(positioned_);
    alBufferData(positioned, AL_FORMAT_MONO_FLOAT32, mono.data(), bytes, frequency_);
    positioned_.channel.QueueBuffer(positioned);
    positioned_.queuedSizes.push_back(static_cast<int>(mono.size()));
    uint32_t flat = TakeBuffer(flat_);
    alBufferData(flat, AL_FORMAT_STEREO_FLOAT32, widened_.data(), bytes * 2, frequency_);
    flat_.channel.QueueBuffer(flat);
    // Sizes count samples per side, not floats, so both streams record the same length for a
    // block.
    flat_.queuedSizes.push_back(static_cast<int>(mono.size()));
}

void StreamEmitter::EnsurePlaying() {
    if (isPlaying()) {
        return;
    }
    std::array<AudioChannel*, 2> both{&flat_.channel, &positioned_.channel};
    AudioChannel::PlayTogether(both);
}

bool StreamEmitter::isPlaying() const {
    return positioned_.channel.state() == AudioChannel::State::Playing;
}

void StreamEmitter::Stop() {
    for (Stream* stream : {&flat_, &positioned_}) {
        stream->channel.Stop();
        // A stopped source reports its whole queue as played, so this returns every buffer to the
        // spare list and rewinds the channel.
        Recycle(*stream);
    }
}

void StreamEmitter::Apply(const EmitterParameters& parameters) {
    flat_.channel.SetGain(parameters.FlatGain(true));
    positioned_.channel.SetGain(parameters.PositionedGain());
    for (Stream* stream : {&flat_, &positioned_}) {
        stream->channel.SetPosition(parameters.position);
        stream->channel.SetReverbSlot(parameters.reverbSlot);
    }
}

}  // namespace engine
