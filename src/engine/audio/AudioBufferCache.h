#pragma once

#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// The OpenAL buffers of one device, uploaded from clips on first play. A mono
// clip has up to two: as it is, for positional channels, and widened to both
// speakers for flat ones. Buffers of clips that no longer exist are released.
class AudioBufferCache {
public:
    AudioBufferCache() = default;
    ~AudioBufferCache();
    AudioBufferCache(const AudioBufferCache&) = delete;
    AudioBufferCache& operator=(const AudioBufferCache&) = delete;

    // The buffer of `clip` as it is now; `wide` duplicates a mono clip into
    // stereo. 0 if OpenAL refused the upload.
    uint32_t BufferFor(const std::shared_ptr<const AudioClip>& clip, bool wide);

    int bufferCount() const { return static_cast<int>(entries_.size()); }

private:
    struct Entry {
        std::weak_ptr<const AudioClip> clip;
        uint64_t revision;
        bool wide;
        uint32_t buffer;
    };

    void ReleaseExpired();
    static uint32_t Upload(const AudioClip& clip, bool wide);

    std::vector<Entry> entries_;
};

}  // namespace engine
