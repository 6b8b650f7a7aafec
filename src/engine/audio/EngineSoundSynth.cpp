#include "engine/audio/EngineSoundSynth.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/DistanceAttenuation.h"
#include "engine/audio/EngineSoundGenerator.h"
#include "engine/audio/EngineVoiceBudget.h"
#include "engine/audio/StreamEmitter.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace engine {

namespace {

// A voice given or taken by the budget fades over this long (seconds);
// switching the sound on or off takes one block.
constexpr float kVoiceFadeSeconds = 0.15f;

}  // namespace

EngineSoundSynth::EngineSoundSynth() : block_(kBlockSamples) {}

// Members are destroyed after this body runs, so the device is activated before stream_ goes.
EngineSoundSynth::~EngineSoundSynth() {
    // The stream's channels belong to this world's context, which may not be current.
    if (stream_ && Runtime::Exists()) {
        if (auto* device = Runtime::Current().FindService<AudioDevice>()) {
            device->Activate();
        }
    }
}

void EngineSoundSynth::OnEnable() {
    Behaviour::OnEnable();
    AudioDevice::Get().Register(*this);
    EngineVoiceBudget::Get().Add(*this);
    starting_ = true;
}

void EngineSoundSynth::OnDisable() {
    Behaviour::OnDisable();
    FadeOut();
    AudioDevice::Get().Unregister(*this);
    EngineVoiceBudget::Get().Remove(*this);
}

void EngineSoundSynth::FadeOut() {
    if (!stream_ || !generator_ || voiceLevel_ <= 0.0f || !AudioDevice::Get().isOpen()) {
        voiceLevel_ = 0.0f;
        return;
    }
    AudioDevice::Get().Activate();
    QueueBlock(Inputs(), 0.0f);
    stream_->EnsurePlaying();
}

bool EngineSoundSynth::isPlaying() const {
    return isActiveAndEnabled() && stream_ && stream_->isPlaying();
}

float EngineSoundSynth::ListenerDistance(const AudioFrame& frame) const {
    if (audioListener && audioListener->isActiveAndEnabled()) {
        return Distance(transform().position(), audioListener->transform().position());
    }
    return frame.hasListener ? Distance(transform().position(), frame.listenerPosition) : 0.0f;
}

EngineSoundInputs EngineSoundSynth::Inputs() const {
    EngineSoundInputs inputs;
    inputs.rpm = rpm;
    inputs.gasPedal = gasPedal;
    inputs.shifting = shifting;
    inputs.reversing = reversing;
    inputs.speedKmh = speedKmh;
    inputs.rpmLimit = rpmLimit;
    inputs.maxSpeed = maxSpeed;
    inputs.interior = interior;
    return inputs;
}

float EngineSoundSynth::Attenuation(const AudioFrame& frame) const {
    return DistanceAttenuation::Gain(ListenerDistance(frame), minDistance, maxDistance);
}

void EngineSoundSynth::QueueBlock(const EngineSoundInputs& inputs, float target) {
    generator_->Render(block_, inputs);
    // A straight ramp across the block: no corner a listener could hear.
    const float step = (target - voiceLevel_) / static_cast<float>(kBlockSamples);
    for (float& sample : block_) {
        voiceLevel_ += step;
        sample *= voiceLevel_;
    }
    voiceLevel_ = target;
    stream_->Queue(block_);
}

void EngineSoundSynth::Fill(int samples, float share) {
    const EngineSoundInputs inputs = Inputs();
    const float fadeStep =
        static_cast<float>(kBlockSamples) / (kVoiceFadeSeconds * static_cast<float>(frequency_));
    // Bounded, so a mixer that never takes the blocks cannot hold the frame.
    const int blocks = samples / kBlockSamples + 2;
    for (int i = 0; i < blocks && stream_->PendingSamples() < samples; ++i) {
        // A fresh start fades in within its first block; the budget's changes take longer.
        const float target =
            starting_ ? share : std::clamp(share, voiceLevel_ - fadeStep, voiceLevel_ + fadeStep);
        starting_ = false;
        QueueBlock(inputs, target);
    }
}

void EngineSoundSynth::MixFrame(const AudioFrame& frame) {
    const float share = EngineVoiceBudget::Get().Share(*this, frame);
    if (share <= 0.0f && voiceLevel_ <= 0.0f) {
        // Out of the budget: nothing is made; what was queued ended in silence.
        return;
    }
    if (!stream_) {
        stream_ = std::make_unique<StreamEmitter>(frame.frequency);
        frequency_ = frame.frequency;
    }
    if (!generator_ || generator_->cylinders() != cylinders) {
        generator_ = std::make_unique<EngineSoundGenerator>(frame.frequency, cylinders, voice);
    }
    EmitterParameters parameters;
    const float group = outputAudioMixerGroup ? outputAudioMixerGroup->Gain() : 1.0f;
    parameters.gain = std::clamp(volume, 0.0f, 1.0f) * group;
    parameters.spatialBlend = spatialBlend;
    parameters.attenuation = Attenuation(frame);
    parameters.position = transform().position();
    parameters.reverbSlot = frame.reverbSlot;
    stream_->Apply(parameters);
    Fill(frame.samplesThisFrame + frame.streamLead, share);
    stream_->EnsurePlaying();
}

}  // namespace engine
