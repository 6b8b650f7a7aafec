/*
 * Turns clips into OpenAL buffers on demand and hands the same buffer back while the clip is
 * unchanged. BufferFor searches for a matching entry; on a miss it frees the buffers of vanished
 * clips, then uploads and remembers a new one. Entries hold their clips weakly, so the cache keeps
 * no clip alive.
 */
#include "engine/audio/AudioBufferCache.h"

#include "engine/core/Log.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>

namespace engine {

AudioBufferCache::~AudioBufferCache() {
    for (const Entry& entry : entries_) {
        alDeleteBuffers(1, &entry.buffer);
    }
}

uint32_t AudioBufferCache::BufferFor(const std::shared_ptr<const AudioClip>& clip, bool wide) {
    // A stereo clip ignores `wide`, so flat and positional requests for it share one buffer.
    const bool widen = wide && clip->channels() == 1;
    for (const Entry& entry : entries_) {
        if (entry.clip.lock() == clip && entry.revision == clip->revision() &&
            entry.wide == widen) {
            return entry.buffer;
        }
    }
    ReleaseExpired();
    uint32_t buffer = Upload(*clip, widen);
    // A refused upload is not stored, so the next request tries again.
    if (buffer != 0) {
        entries_.push_back({clip, clip->revision(), widen, buffer});
    }
    return buffer;
}

void AudioBufferCache::ReleaseExpired() {
    // Only buffers of vanished clips go: no channel can still hold those, as
    // every playing channel keeps its clip alive.
    std::erase_if(entries_, [](const Entry& entry) {
        if (!entry.clip.expired()) {
            return false;
        }
        alDeleteBuffers(1, &entry.buffer);
        return true;
    });
}

uint32_t AudioBufferCache::Upload(const AudioClip& clip, bool wide) {
    const std::vector<float>& samples = clip.data();
    std::vector<float> widened;
    // Each sample is written once per speaker: 0.1, 0.2 becomes 0.1, 0.1, 0.2, 0.2.
    if (wide) {
        widened.reserve(samples.size() * 2);
        for (float sample : samples) {
            widened.push_back(sample);
            widened.push_back(sample);
        }
    }
    const std::vector<float>& upload = wide ? widened : samples;
    const bool stereo = wide || clip.channels() == 2;
    // Clears any earlier error, so the check below speaks only for this upload.
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, stereo ? AL_FORMAT_STEREO_FLOAT32 : AL_FORMAT_MONO_FLOAT32, upload.data(),
                 static_cast<ALsizei>(upload.size() * sizeof(float)), clip.frequency());
    if (alGetError() != AL_NO_ERROR) {
        Log::Error("AudioClip '{}': OpenAL refused its samples", clip.name());
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    return buffer;
}

}  // namespace engine
