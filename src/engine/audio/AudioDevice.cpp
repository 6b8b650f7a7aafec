#include "engine/audio/AudioDevice.h"

#include "engine/audio/AlCoordinates.h"
#include "engine/audio/AudioBufferCache.h"
#include "engine/audio/AudioClipRequest.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/ReverbSlot.h"
#include "engine/audio/ReverbZone.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {

namespace {

// Generated sound runs this far ahead of the mixer: a few milliseconds on the
// loopback device, which mixes only when told; a few frames on a sound card,
// which must not run dry when a frame is late.
constexpr double kLoopbackLeadSeconds = 0.01;
constexpr double kSpeakersLeadSeconds = 0.1;

// Keeps first-registration order and ignores a repeat, so a client registered twice is still mixed
// once per frame.
template <typename T>
void AddOnce(std::vector<T*>& list, T& item) {
    if (std::find(list.begin(), list.end(), &item) == list.end()) {
        list.push_back(&item);
    }
}

}  // namespace

// Plain handles without a destructor: resetting native_ frees nothing in OpenAL, so Close releases
// both first.
struct AudioDevice::Native {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};

AudioDevice::AudioDevice() {
    phaseHandle_ = Runtime::Current().audio.Add([this] { MixFrame(); });
}

AudioDevice::~AudioDevice() {
    if (Runtime::Exists()) {
        Runtime::Current().audio.Remove(phaseHandle_);
    }
    Close();
}

AudioDevice& AudioDevice::Get() {
    return Runtime::Current().Service<AudioDevice>();
}

bool AudioDevice::Open(AudioOutput output) {
    if (isOpen()) {
        return true;
    }
    if (unusable_ || isSilent()) {
        return false;
    }
    if (output == AudioOutput::None) {
        output_ = AudioOutput::None;
        return false;
    }
    if (output == AudioOutput::Speakers) {
        if (OpenSpeakers()) {
            return true;
        }
        Log::Warning("Audio: no sound output device; the game runs on, unheard");
    }
    if (OpenLoopback()) {
        return true;
    }
    Log::Error("Audio: OpenAL cannot mix on this system; the game runs without sound");
    unusable_ = true;
    return false;
}

bool AudioDevice::OpenSpeakers() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        return false;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context) {
        alcCloseDevice(device);
        return false;
    }
    // Must be set before Activate, which would otherwise find nothing open and call Open again.
    native_ = std::make_unique<Native>(Native{device, context});
    output_ = AudioOutput::Speakers;
    alcGetIntegerv(device, ALC_FREQUENCY, 1, &frequency_);
    Log::Info("Audio: playing on '{}' at {} Hz", alcGetString(device, ALC_DEVICE_SPECIFIER),
              frequency_);
    return Activate();
}

bool AudioDevice::OpenLoopback() {
    ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
    if (!device) {
        return false;
    }
    // A fixed format, no HRTF and no limiter: the loopback mix must be the
    // same on every machine, and level measurements must see plain gains.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 kLoopbackFrequency,
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 ALC_OUTPUT_LIMITER_SOFT,
                                 ALC_FALSE,
                                 0};
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        alcCloseDevice(device);
        return false;
    }
    native_ = std::make_unique<Native>(Native{device, context});
    output_ = AudioOutput::Loopback;
    frequency_ = kLoopbackFrequency;
    return Activate();
}

bool AudioDevice::Activate() {
    if (!isOpen() && !Open(AudioOutput::Loopback)) {
        return false;
    }
    if (alcGetCurrentContext() != native_->context) {
        alcMakeContextCurrent(native_->context);
    }
    // Made only once a context is current, because OpenAL objects are created through it. Testing
    // buffers_ covers both, as the two are made and reset together.
    if (!buffers_) {
        buffers_ = std::make_unique<AudioBufferCache>();
        reverb_ = std::make_unique<ReverbSlot>();
    }
    return true;
}

void AudioDevice::Close() {
    if (!native_) {
        return;
    }
    // buffers_ and reverb_ are torn down while this world's context is current. The context must
    // then be released before it is destroyed, and the device goes last because alcCloseDevice
    // fails while contexts remain.
    alcMakeContextCurrent(native_->context);
    reverb_.reset();
    buffers_.reset();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(native_->context);
    alcCloseDevice(native_->device);
    native_.reset();
}

void AudioDevice::Register(AudioListener& listener) {
    // Removing first moves a listener that registers again to the back, where activeListener
    // looks; AddOnce would leave it in its old place.
    std::erase(listeners_, &listener);
    listeners_.push_back(&listener);
}

void AudioDevice::Unregister(AudioListener& listener) {
    std::erase(listeners_, &listener);
}

void AudioDevice::Register(ReverbZone& zone) {
    AddOnce(zones_, zone);
}

void AudioDevice::Unregister(ReverbZone& zone) {
    std::erase(zones_, &zone);
}

void AudioDevice::Register(AudioClient& client) {
    AddOnce(clients_, client);
}

void AudioDevice::Unregister(AudioClient& client) {
    std::erase(clients_, &client);
}

void AudioDevice::Track(std::shared_ptr<AudioClipRequest> request) {
    requests_.push_back(std::move(request));
}

AudioListener* AudioDevice::activeListener() const {
    return listeners_.empty() ? nullptr : listeners_.back();
}

void AudioDevice::SetListenerVolume(float volume) {
    // NaN becomes 0 first because std::clamp would let it through. The value reaches OpenAL in the
    // next MoveListener.
    listenerVolume_ = std::clamp(std::isnan(volume) ? 0.0f : volume, 0.0f, 1.0f);
}

void AudioDevice::MixFrame() {
    CompleteRequests();
    if (isSilent() || (!isOpen() && clients_.empty())) {
        return;
    }
    if (!Activate()) {
        return;
    }
    AudioFrame frame = PrepareFrame();
    MoveListener(frame);
    ChooseReverb(frame);
    // A sound may stop, or start another, while it mixes.
    std::vector<AudioClient*> clients = clients_;
    for (AudioClient* client : clients) {
        if (std::find(clients_.begin(), clients_.end(), client) != clients_.end()) {
            client->MixFrame(frame);
        }
    }
    if (output_ == AudioOutput::Loopback) {
        Render(frame.samplesThisFrame);
    }
}

void AudioDevice::CompleteRequests() {
    const bool repeatable = !isOpen() || output_ == AudioOutput::Loopback;
    // Moved out first, so a request tracked during Poll lands in requests_ without disturbing the
    // loop. Unfinished ones are put back for the next frame.
    std::vector<std::shared_ptr<AudioClipRequest>> pending = std::move(requests_);
    requests_.clear();
    for (auto& request : pending) {
        if (!request->Poll(repeatable)) {
            requests_.push_back(std::move(request));
        }
    }
}

AudioFrame AudioDevice::PrepareFrame() {
    AudioFrame frame;
    frame.frequency = frequency_;
    frame.samplesThisFrame = TakeSamplesOwed();
    const double lead =
        output_ == AudioOutput::Loopback ? kLoopbackLeadSeconds : kSpeakersLeadSeconds;
    frame.streamLead = static_cast<int>(lead * frequency_);
    return frame;
}

// Carries the fraction of a sample into the next frame so that rounding does not add up: at 48000
// Hz and 1/144 s a frame owes 333.33 samples, giving 333, 333, 334. The 1e-6 lets a sum such as
// 333.9999999 count as 334.
int AudioDevice::TakeSamplesOwed() {
    samplesOwed_ += Time::unscaledDeltaTime() * static_cast<double>(frequency_);
    const double whole = std::floor(samplesOwed_ + 1e-6);
    samplesOwed_ -= whole;
    return static_cast<int>(whole);
}

void AudioDevice::MoveListener(AudioFrame& frame) {
    if (listeners_.size() > warnedListenerCount_) {
        Log::Warning("Audio: {} audio listeners are enabled; only the last one is heard",
                     listeners_.size());
    }
    // Only a growing count warns: going from 1 to 2 does, staying at 2 does not, and dropping to 1
    // arms the warning again.
    warnedListenerCount_ = std::max<size_t>(listeners_.size(), 1);
    AudioListener* listener = activeListener();
    frame.hasListener = listener != nullptr;
    alListenerf(AL_GAIN, listener ? listenerVolume_ : 0.0f);
    if (!listener) {
        return;
    }
    const Transform& pose = listener->transform();
    frame.listenerPosition = pose.position();
    const Vector3 position = AlCoordinates::FromWorld(pose.position());
    const Vector3 forward = AlCoordinates::FromWorld(pose.forward());
    const Vector3 up = AlCoordinates::FromWorld(pose.up());
    const ALfloat orientation[] = {forward.x, forward.y, forward.z, up.x, up.y, up.z};
    alListener3f(AL_POSITION, position.x, position.y, position.z);
    alListenerfv(AL_ORIENTATION, orientation);
}

void AudioDevice::ChooseReverb(AudioFrame& frame) {
    std::optional<ReverbPreset> preset;
    float mix = 0.0f;
    if (frame.hasListener) {
        for (const ReverbZone* zone : zones_) {
            const float zoneMix = zone->MixAt(frame.listenerPosition);
            // The strongest zone wins alone, and a tie goes to the one registered first: mixes of
            // 0.3, 0.7 and 0.7 pick the second. A mix of 0 leaves the preset empty.
            if (zoneMix > mix) {
                mix = zoneMix;
                preset = zone->preset;
            }
        }
    }
    reverb_->Apply(preset, mix);
    frame.reverbSlot = reverb_->activeSlot();
}

void AudioDevice::Render(int samples) {
    if (samples <= 0) {
        return;
    }
    // Samples are counted per channel, so 800 of them make 1600 floats. block_ is reused, so
    // subscribers must copy what they keep beyond the call.
    block_.resize(static_cast<size_t>(samples) * kChannels);
    alcRenderSamplesSOFT(native_->device, block_.data(), samples);
    rendered.Invoke(std::span<const float>(block_));
}

}  // namespace engine
