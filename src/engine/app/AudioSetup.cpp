/*
 * Picks the audio output of a run from two facts, windowed or not and recording or not, and holds
 * the recorder from Connect until Disconnect or destruction.
 */
#include "engine/app/AudioSetup.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioRecorder.h"

#include <ostream>

namespace engine {

// Defaulted here and not in the header, where AudioRecorder is only declared and unique_ptr could
// not delete it.
AudioSetup::AudioSetup() = default;

AudioSetup::~AudioSetup() = default;

bool AudioSetup::Connect(Runtime& runtime, bool windowed, const std::string& audioOut,
                         std::ostream& err) {
    AudioDevice& device = runtime.Service<AudioDevice>();
    if (windowed) {
        device.Open(AudioOutput::Speakers);
        return true;
    }
    if (audioOut.empty()) {
        // Nobody hears a headless run that records nothing: no sound is made.
        device.Open(AudioOutput::None);
        return true;
    }
    std::string error;
    // A null recorder means failure, with the reason in `error`.
    recorder_ = AudioRecorder::Start(device, audioOut, error);
    if (!recorder_) {
        err << "empina: --audio-out: " << error << "\n";
        return false;
    }
    return true;
}

void AudioSetup::Disconnect() {
    recorder_.reset();
}

}  // namespace engine
