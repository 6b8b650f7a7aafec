#pragma once

#include <iosfwd>
#include <memory>
#include <string>

namespace engine {

class AudioRecorder;
class Runtime;

// The sound side of a run: a window plays on the sound card (or, without one,
// mixes unheard on the loopback device), a headless run mixes on the loopback
// device in step with its frames, and --audio-out records that mix.
class AudioSetup {
public:
    AudioSetup();
    ~AudioSetup();

    // False, with the reason in `err`, when the recording cannot be written.
    bool Connect(Runtime& runtime, bool windowed, const std::string& audioOut, std::ostream& err);
    // Finishes the recording; call before the world goes.
    void Disconnect();

private:
    std::unique_ptr<AudioRecorder> recorder_;
};

}  // namespace engine
