/*
 * Feeds generated engine sound to a stream while the component is enabled. Enabling registers it
 * with the audio device, whose frames arrive in MixFrame. There the stream and generator are made
 * on demand, gain and position are applied, and enough blocks are queued to cover the frame plus
 * the stream's lead. Disabling stops the stream but keeps both objects for the next enable.
 */
#include "engine/audio/EngineSoundSynth.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/DistanceAttenuation.h"
#include "engine/audio/EngineSoundGenerator.h"
#include "engine/audio/StreamEmitter.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace engine {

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
}

void EngineSoundSynth::OnDisable() {
    Behaviour::OnDisable();
    if (stream_) {
        stream_->Stop();
    }
    AudioDevice::Get().Unregister(*this);
}

bool EngineSoundSynth::isPlaying() const {
    return stream_ && stream_->isPlaying();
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
    // The assigned listener wins while it is active; otherwise the frame's listener counts, and
    // with neither the sound keeps its full level.
    if (audioListener && audioListener->isActiveAndEnabled()) {
        return DistanceAttenuation::Gain(
            Distance(transform().position(), audioListener->transform().position()), minDistance,
            maxDistance);
    }
    if (!frame.hasListener) {
        return 1.0f;
    }
    return DistanceAttenuation::Gain(Distance(transform().position(), frame.listenerPosition),
                                     minDistance, maxDistance);
}

void EngineSoundSynth::Fill(int samples) {
    const EngineSoundInputs inputs = Inputs();
    // Bounded, so a mixer that never takes the blocks cannot hold the frame.
    const int blocks = samples / kBlockSamples + 2;
    // For 1000 samples the bound is 1000 / 512 + 2 = 3 blocks.
    for (int i = 0; i < blocks && stream_->PendingSamples() < samples; ++i) {
        generator_->Render(block_, inputs);
        stream_->Queue(block_);
    }
}

void EngineSoundSynth::MixFrame(const AudioFrame& frame) {
    // Created here because the sample rate is first known from the frame.
    if (!stream_) {
        stream_ = std::make_unique<StreamEmitter>(frame.frequency);
    }
    // A changed cylinder count builds a new generator, which starts again from silence with its
    // smoothing reset.
    if (!generator_ || generator_->cylinders() != cylinders) {
        generator_ = std::make_unique<EngineSoundGenerator>(frame.frequency, cylinders);
    }
    EmitterParameters parameters;
    const float group = outputAudioMixerGroup ? outputAudioMixerGroup->Gain() : 1.0f;
    parameters.gain = std::clamp(volume, 0.0f, 1.0f) * group;
    parameters.spatialBlend = spatialBlend;
    parameters.attenuation = Attenuation(frame);
    parameters.position = transform().position();
    parameters.reverbSlot = frame.reverbSlot;
    stream_->Apply(parameters);
    // Samples are queued before playback is ensured, so the stream has data when it starts.
    Fill(frame.samplesThisFrame + frame.streamLead);
    stream_->EnsurePlaying();
}

}  // namespace engine
