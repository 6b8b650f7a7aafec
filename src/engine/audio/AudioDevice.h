#pragma once

#include "engine/audio/AudioFrame.h"
#include "engine/core/Event.h"
#include "engine/core/Runtime.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioBufferCache;
class AudioClipRequest;
class AudioListener;
class ReverbSlot;
class ReverbZone;

enum class AudioOutput {
    // Mixed into memory in step with frame time (headless runs, tests).
    Loopback,
    // The default output device, mixed in real time by OpenAL.
    Speakers,
    // Nothing is mixed and OpenAL is never opened: a headless run that
    // records no sound spends no time on it. Sounds do not play.
    None,
};

// The sound of one world, a Runtime service: the OpenAL device and context,
// the enabled listeners, sounds and reverb zones, and the frame's audio phase.
// Each phase moves the listener, picks the reverb, lets every sound follow
// its component, completes clip loads and, on the loopback device, renders
// exactly the frame's time worth of samples. OpenAL is opened on first need,
// so worlds without sound never touch it.
class AudioDevice : public RuntimeService {
public:
    static constexpr int kLoopbackFrequency = 48000;
    static constexpr int kChannels = 2;

    AudioDevice();
    ~AudioDevice() override;

    // The current world's device, made on first use.
    static AudioDevice& Get();

    // Opens the output once; Speakers falls back to the loopback device, with
    // a warning, when there is no sound card. False if OpenAL cannot run at
    // all, and for None, after which the device stays silent for good.
    bool Open(AudioOutput output);
    bool isOpen() const { return native_ != nullptr; }
    bool isSilent() const { return output_ == AudioOutput::None; }
    AudioOutput output() const { return output_; }
    int frequency() const { return frequency_; }
    // Opens the loopback device if nothing is open and makes this world's
    // context current; false when OpenAL cannot run.
    bool Activate();

    // Each block the loopback device mixes: interleaved stereo floats.
    Event<std::span<const float>> rendered;

    void Register(AudioListener& listener);
    void Unregister(AudioListener& listener);
    void Register(ReverbZone& zone);
    void Unregister(ReverbZone& zone);
    void Register(AudioClient& client);
    void Unregister(AudioClient& client);
    void Track(std::shared_ptr<AudioClipRequest> request);

    // The heard listener: the one enabled last, or null.
    AudioListener* activeListener() const;
    float listenerVolume() const { return listenerVolume_; }
    void SetListenerVolume(float volume);

    // Valid once Activate succeeded.
    AudioBufferCache& buffers() { return *buffers_; }

private:
    bool OpenSpeakers();
    bool OpenLoopback();
    void Close();
    void MixFrame();
    void CompleteRequests();
    AudioFrame PrepareFrame();
    void MoveListener(AudioFrame& frame);
    void ChooseReverb(AudioFrame& frame);
    int TakeSamplesOwed();
    void Render(int samples);

    struct Native;
    std::unique_ptr<Native> native_;
    AudioOutput output_ = AudioOutput::Loopback;
    int frequency_ = kLoopbackFrequency;
    bool unusable_ = false;
    std::unique_ptr<AudioBufferCache> buffers_;
    std::unique_ptr<ReverbSlot> reverb_;
    std::vector<AudioListener*> listeners_;
    std::vector<ReverbZone*> zones_;
    std::vector<AudioClient*> clients_;
    std::vector<std::shared_ptr<AudioClipRequest>> requests_;
    float listenerVolume_ = 1.0f;
    size_t warnedListenerCount_ = 1;
    double samplesOwed_ = 0.0;
    std::vector<float> block_;
    EventHandle phaseHandle_;
};

}  // namespace engine
