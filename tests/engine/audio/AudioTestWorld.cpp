/*
 * Captures what the engine mixes so that tests can measure it. The constructor opens the device in
 * loopback and subscribes a handler that appends each rendered block to one buffer. Recording
 * empties that buffer, steps the world and returns a copy, so a recording holds only what was
 * mixed during its own frames.
 */
#include "AudioTestWorld.h"

#include "SignalAnalysis.h"

#include "engine/core/Transform.h"

#include <cmath>

namespace audio_testing {

AudioTestWorld::AudioTestWorld() {
    engine::AudioDevice& device = engine::AudioDevice::Get();
    device.Open(engine::AudioOutput::Loopback);
    subscription_ = device.rendered.Add([this](std::span<const float> block) {
        mixed_.insert(mixed_.end(), block.begin(), block.end());
    });
    listener_ = engine::GameObject::Create("Listener")->AddComponent<engine::AudioListener>();
}

AudioTestWorld::~AudioTestWorld() {
    // The handler captures `this`, so it has to be gone before the buffer it writes to.
    engine::AudioDevice::Get().rendered.Remove(subscription_);
}

engine::AudioSource& AudioTestWorld::AddSource(const std::string& name, engine::Vector3 position) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->transform().SetPosition(position);
    auto* source = object->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    return *source;
}

std::vector<float> AudioTestWorld::Record(double seconds) {
    mixed_.clear();
    world_.StepSeconds(seconds);
    return mixed_;
}

std::vector<float> AudioTestWorld::RecordChannel(double seconds, int channel) {
    return Channel(Record(seconds), engine::AudioDevice::kChannels, channel);
}

std::shared_ptr<engine::AudioClip> AudioTestWorld::SineClip(double frequency, double amplitude,
                                                            double seconds) {
    // Rounded, since truncation would lose a sample whenever the product lands just below a whole
    // number.
    const int samples = static_cast<int>(std::lround(seconds * kRate));
    return engine::AudioClip::FromSamples("sine", Sine(frequency, amplitude, samples, kRate), 1,
                                          kRate);
}

}  // namespace audio_testing
