#include "engine/audio/AudioRecorder.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/OutputErrors.h"

#include <sndfile.h>

namespace engine {

struct AudioRecorder::File {
    SNDFILE* handle = nullptr;
    std::string path;
    // Closing writes the header's final sizes, which can fail as any write can.
    ~File() {
        if (handle && sf_close(handle) != 0) {
            OutputErrors::Report(path, "the WAV header could not be completed");
        }
    }
};

AudioRecorder::AudioRecorder(AudioDevice& device, std::unique_ptr<File> file)
    : device_(&device), file_(std::move(file)) {
    subscription_ = device.rendered.Add([this](std::span<const float> block) { Write(block); });
}

AudioRecorder::~AudioRecorder() {
    // Runs before file_ is destroyed, so no later block can reach a closed file.
    device_->rendered.Remove(subscription_);
}

std::unique_ptr<AudioRecorder> AudioRecorder::Start(AudioDevice& device, const std::string& path,
                                                    std::string& error) {
    if (!device.Open(AudioOutput::Loopback) || device.output() != AudioOutput::Loopback) {
        error = "the mix is only recorded on the loopback device of a headless run";
        return nullptr;
    }
    SF_INFO info{};
    info.samplerate = device.frequency();
    info.channels = AudioDevice::kChannels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    auto file = std::make_unique<File>();
    file->path = path;
    file->handle = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file->handle) {
        error = std::string("cannot write '") + path + "': " + sf_strerror(nullptr);
        return nullptr;
    }
    // Loud mixes clip at full scale instead of wrapping around.
    sf_command(file->handle, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    Log::Info("Audio: recording the mix to {}", path);
    return std::unique_ptr<AudioRecorder>(new AudioRecorder(device, std::move(file)));
}

void AudioRecorder::Write(std::span<const float> interleaved) {
    const sf_count_t frames = static_cast<sf_count_t>(interleaved.size() / AudioDevice::kChannels);
    if (file_->handle == nullptr) {
        return;
    }
    const sf_count_t written = sf_writef_float(file_->handle, interleaved.data(), frames);
    framesWritten_ += written;
    if (written != frames) {
        OutputErrors::Report(file_->path, sf_strerror(file_->handle));
        sf_close(file_->handle);
        file_->handle = nullptr;
    }
}

}  // namespace engine
