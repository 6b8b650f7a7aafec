#pragma once

#include "engine/audio/AudioClip.h"

#include <memory>
#include <string>

namespace engine {

// The outcome of decoding one sound file: a clip, or the reason there is none.
struct AudioDecodeResult {
    std::shared_ptr<AudioClip> clip;
    std::string error;
};

// Decodes WAV, FLAC, Ogg Vorbis and MP3 files with libsndfile, which tells the
// format from the file's contents. Missing, damaged, empty and oversized files
// give an error text, never a crash. Safe to call from a worker thread: it
// touches nothing but the file and the result.
class AudioFileDecoder {
public:
    // The longest clip a file may decode to, in samples of all channels
    // together: about twelve minutes of stereo at 44.1 kHz. Bigger files are
    // refused rather than exhausting memory.
    static constexpr long long kMaxTotalSamples = 64LL * 1024 * 1024;

    static AudioDecodeResult Decode(const std::string& path);
};

}  // namespace engine
