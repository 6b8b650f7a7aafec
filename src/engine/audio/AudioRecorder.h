#pragma once

#include "engine/core/Event.h"

#include <memory>
#include <span>
#include <string>

namespace engine {

class AudioDevice;

// Writes everything a loopback device mixes into a 16-bit WAV file, block by
// block, so a run of any length is recorded in constant memory.
class AudioRecorder {
public:
    ~AudioRecorder();
    AudioRecorder(const AudioRecorder&) = delete;
    AudioRecorder& operator=(const AudioRecorder&) = delete;

    // Opens `path` and starts recording the device's mix; null, with `error`
    // set, when the file cannot be written or the device does not render here.
    static std::unique_ptr<AudioRecorder> Start(AudioDevice& device, const std::string& path,
                                                std::string& error);

    long long framesWritten() const { return framesWritten_; }

private:
    struct File;
    AudioRecorder(AudioDevice& device, std::unique_ptr<File> file);
    void Write(std::span<const float> interleaved);

    AudioDevice* device_;
    std::unique_ptr<File> file_;
    EventHandle subscription_;
    long long framesWritten_ = 0;
};

}  // namespace engine
