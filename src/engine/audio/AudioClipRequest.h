#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioFileDecoder.h"
#include "engine/core/Event.h"

#include <future>
#include <memory>
#include <string>

namespace engine {

// Loading a clip from a local file address ("file:///music/song.mp3" or a
// plain path) without stopping the game: the file decodes on a worker thread
// and the request completes in a later frame's audio phase, on the main
// thread. Headless runs wait for the decoder at the next frame, so they
// repeat exactly; windowed runs complete whichever frame the decoder is done.
class AudioClipRequest {
public:
    static constexpr const char* kFileScheme = "file://";

    // Starts loading; an address that is not a local file fails at the next
    // frame like a file that cannot be read.
    static std::shared_ptr<AudioClipRequest> Load(const std::string& address);

    const std::string& address() const { return address_; }
    bool isDone() const { return done_; }
    bool succeeded() const { return done_ && result_.clip != nullptr; }
    // The reason a failed request has no clip.
    const std::string& error() const { return result_.error; }
    const std::shared_ptr<AudioClip>& clip() const { return result_.clip; }

    // Raised once, when the request completes.
    Event<AudioClipRequest&> completed;

    // Called by the audio phase; true once the request has completed.
    bool Poll(bool waitForDecoder);

    // The file path of a local address, or empty for any other address.
    static std::string LocalPath(const std::string& address);

private:
    explicit AudioClipRequest(std::string address) : address_(std::move(address)) {}

    std::string address_;
    std::future<AudioDecodeResult> decoding_;
    AudioDecodeResult result_;
    bool done_ = false;
};

}  // namespace engine
