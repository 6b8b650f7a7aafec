/*
 * Loads a clip from a local address on another thread and hands over the result when polled. Load
 * stores a future, already filled with an error for a refused address, and registers the request
 * with the audio device. Poll takes the result and raises `completed`.
 */
#include "engine/audio/AudioClipRequest.h"

#include "engine/audio/AudioDevice.h"

#include <chrono>

namespace engine {

std::string AudioClipRequest::LocalPath(const std::string& address) {
    const std::string scheme = kFileScheme;
    if (address.rfind(scheme, 0) == 0) {
        return address.substr(scheme.size());
    }
    return address.find("://") == std::string::npos ? address : std::string();
}

std::shared_ptr<AudioClipRequest> AudioClipRequest::Load(const std::string& address) {
    auto request = std::shared_ptr<AudioClipRequest>(new AudioClipRequest(address));
    std::string path = LocalPath(address);
    if (path.empty()) {
        std::promise<AudioDecodeResult> refused;
        refused.set_value({nullptr, "'" + address + "' is not a local file address"});
        request->decoding_ = refused.get_future();
    } else {
        // The async policy forces a thread; a deferred task would never report ready to the
        // zero-length wait in Poll.
        request->decoding_ = std::async(std::launch::async, AudioFileDecoder::Decode, path);
    }
    AudioDevice::Get().Track(request);
    return request;
}

bool AudioClipRequest::Poll(bool waitForDecoder) {
    if (done_) {
        return true;
    }
    if (!waitForDecoder &&
        decoding_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        return false;
    }
    // A future gives its result only once, which the `done_` check above ensures.
    result_ = decoding_.get();
    // Set before the listeners run, so they see a finished request.
    done_ = true;
    completed.Invoke(*this);
    return true;
}

}  // namespace engine
