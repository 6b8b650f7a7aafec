/*
 * Builds the car that the engine sound tests listen to. The constructor adds a car to the rig and
 * hangs two child objects on it, one for tyre, wind and turbo sound and one for the engine bridge
 * with its synthesizers and sources. Its clips come from Pop, named so that a test can tell which
 * one was chosen. The wiring is finished before the rig takes its first step.
 */
#include "SoundingCar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <vector>

namespace sound_tests {

namespace {

engine::AudioSource* AddSource(engine::GameObject& parent, const char* name,
                               std::shared_ptr<engine::AudioClip> clip, bool loop) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->transform().SetParent(&parent.transform(), false);
    auto* source = object->AddComponent<engine::AudioSource>();
    // Keeps the source silent until something plays it, so isPlaying() in a test shows the
    // bridge's doing.
    source->playOnAwake = false;
    source->clip = std::move(clip);
    source->loop = loop;
    return source;
}

engine::EngineSoundSynth* AddSynth(engine::GameObject& parent, const char* name, bool interior) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->transform().SetParent(&parent.transform(), false);
    auto* synth = object->AddComponent<engine::EngineSoundSynth>();
    synth->interior = interior;
    // Starts disabled, so a synthesizer found enabled later was switched on by the bridge.
    synth->SetEnabled(false);
    return synth;
}

}  // namespace

std::shared_ptr<engine::AudioClip> Pop(const std::string& name, float seconds) {
    constexpr int kRate = 48000;
    // The default 0.3 s gives 14400 samples. The length must come to at least one sample, because
    // the first is written unconditionally.
    std::vector<float> samples(static_cast<size_t>(seconds * kRate), 0.0f);
    samples[0] = 0.5f;
    return engine::AudioClip::FromSamples(name, std::move(samples), 1, kRate);
}

SoundingCar::SoundingCar(const vehicle_tests::CarOptions& options) {
    car = rig.AddCar(options);
    engine::GameObject* soundObject = engine::GameObject::Create("Sound");
    soundObject->transform().SetParent(&car->transform(), false);
    sound = soundObject->AddComponent<game::CarSFX>();
    sound->WheelsEffectSourceRef = AddSource(*soundObject, "Tyres", Pop("roll", 1.0f), true);
    game::VehicleSFX::GroundSound asphalt;
    asphalt.GroundType = game::GroundType::Asphalt;
    asphalt.IdleGroundClip = sound->WheelsEffectSourceRef->clip;
    asphalt.SlipGroundClip = Pop("skid", 1.0f);
    sound->GroundSounds = {asphalt};
    sound->OtherEffectsSource = AddSource(*soundObject, "Effects", nullptr, false);
    sound->SpeedWindSource = AddSource(*soundObject, "Wind", Pop("wind", 1.0f), true);
    sound->TurboSource = AddSource(*soundObject, "Turbo", Pop("whistle", 1.0f), true);
    sound->TurboBlowOffClip = Pop("blow-off");

    engine::GameObject* engineObject = engine::GameObject::Create("EngineSound");
    engineObject->transform().SetParent(&car->transform(), false);
    AddSynth(*engineObject, "Exterior", false);
    AddSynth(*engineObject, "Interior", true);
    // Added after both synthesizers. Nothing here fills engineSounds: the bridge gathers its
    // children itself, and exterior() and interior() rely on finding them at index 0 and 1.
    bridge = engineObject->AddComponent<game::EngineSoundBridge>();
    bridge->vehicleSound = sound;
    pops = AddSource(*engineObject, "Pops", nullptr, false);
    // Backfires and the exhaust volley both play through this source, so tests watch pops for
    // either of them.
    bridge->OtherEffectsSource = pops;
    bridge->Enable = AddSource(*engineObject, "StartStop", nullptr, false);
    bridge->SorceBrake = AddSource(*engineObject, "Squeal", Pop("squeal", 1.0f), true);
    bridge->StartEngineClip = Pop("start");
    bridge->StopEngineClip = Pop("stop");
    bridge->BackFireClips = {Pop("bang")};
}

}  // namespace sound_tests
