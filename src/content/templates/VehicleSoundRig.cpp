/*
 * Builds a vehicle's audio objects and wires their components together. Attach and AttachTyres
 * both hang their tyre sound on a "Sound" child and pass it through FitTyres, so powered and
 * engineless vehicles get the same surfaces. Attach then adds an "EngineSound" child with two
 * synthesizers and a bridge, which is given a pointer to the CarSFX made just before it.
 * Positions, cylinder count and voice come from the Placement that Car or Motorcycle fills in.
 */
#include "content/templates/VehicleSoundRig.h"

#include "content/art/SoundBank.h"
#include "content/templates/TemplateParts.h"
#include "content/templates/TemplateSounds.h"
#include "game/sound/CarSFX.h"
#include "game/sound/EngineSoundBridge.h"
#include "game/vehicle/GroundType.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/EngineSoundSynth.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace content {

namespace {

using game::GroundType;

// The sound components' object; the rolling sound comes from the ground under the vehicle.
constexpr const char* kSoundName = "Sound";
// Applies to the seat synthesizer only; the exterior one plays at 1.
constexpr float kInteriorVolume = 0.8f;

// Looks up both clips as the record is built, so each record carries its rolling and its skidding
// sound ready to use.
game::VehicleSFX::GroundSound Surface(GroundType type, Sound rolling, Sound skid) {
    game::VehicleSFX::GroundSound sound;
    sound.GroundType = type;
    sound.IdleGroundClip = SoundBank::Get(rolling);
    sound.SlipGroundClip = SoundBank::Get(skid);
    return sound;
}

// Takes the base type, so that Attach can pass its CarSFX and AttachTyres its plain VehicleSFX.
void FitTyres(engine::GameObject& soundObject, game::VehicleSFX& tyres) {
    tyres.WheelsEffectSourceRef =
        TemplateSounds::AddSource(soundObject, "Tyres", {0, 0, 0}, Sound::RollAsphalt);
    // The source already holds the asphalt clip, so it starts silent and is not heard until
    // something raises the volume.
    tyres.WheelsEffectSourceRef->volume = 0.0f;
    // Asphalt first: it serves every surface without a record of its own.
    tyres.GroundSounds = {
        Surface(GroundType::Asphalt, Sound::RollAsphalt, Sound::TyreSqueal),
        Surface(GroundType::Gravel, Sound::RollGravel, Sound::SkidDirt),
        Surface(GroundType::Ground, Sound::RollDirt, Sound::SkidDirt),
        Surface(GroundType::Sand, Sound::RollDirt, Sound::SkidDirt),
        Surface(GroundType::Dirt, Sound::RollDirt, Sound::SkidDirt),
        Surface(GroundType::Desert, Sound::RollDirt, Sound::SkidDirt),
    };
}

engine::GameObject* SoundObject(engine::GameObject& vehicle) {
    return Child(vehicle, kSoundName, {0, 0, 0});
}

// Both synthesizers get the same cylinders and voice; only the position, the interior flag, the
// spatial blend and the volume tell them apart.
engine::EngineSoundSynth* AddSynth(engine::GameObject& parent, const char* name,
                                   engine::Vector3 at, const VehicleSoundRig::Placement& placement,
                                   bool interior) {
    engine::GameObject* object = Child(parent, name, at);
    auto* synth = object->AddComponent<engine::EngineSoundSynth>();
    synth->cylinders = placement.cylinders;
    synth->voice = placement.voice;
    synth->interior = interior;
    // From the seat the engine is all around, not at a point.
    synth->spatialBlend = interior ? 0.0f : 1.0f;
    synth->volume = interior ? kInteriorVolume : 1.0f;
    // Neither synthesizer runs until something enables it, so attaching the rig does not start the
    // engine sound.
    synth->SetEnabled(false);
    return synth;
}

}  // namespace

// The engine at z 1.4 and the exhaust at z -2.05 lie 3.45 apart, so the start and stop clips and
// the exhaust pops come from clearly different places.
VehicleSoundRig::Placement VehicleSoundRig::Car() {
    Placement sound{.engine = {0, 0.6f, 1.4f},
                    .exhaust = {0.5f, 0.3f, -2.05f},
                    .seat = {-0.35f, 1.1f, 0.1f},
                    .brakes = {0, 0.35f, 1.3f},
                    .cylinders = 4,
                    .voice = {}};
    // Attach copies this one voice to both synthesizers, so a change here is heard outside and
    // from the seat alike.
    sound.voice = {.exhaustResonance = 85.0f,
                   .exhaustQ = 2.5f,
                   .intakeResonance = 380.0f,
                   .intakeLevel = 0.2f,
                   .resonanceRise = 0.45f,
                   .muffler = 1400.0f,
                   .mechanicalNoise = 0.015f,
                   .pulseWidth = 0.24f};
    return sound;
}

// Only the cylinder count differs between motorcycles, and it reaches both synthesizers unchanged.
// Engine and exhaust are just 0.8 apart in z (0.05 to -0.75), against 3.45 in Car.
VehicleSoundRig::Placement VehicleSoundRig::Motorcycle(int cylinders) {
    Placement sound{.engine = {0, 0.3f, 0.05f},
                    .exhaust = {0.17f, 0.35f, -0.75f},
                    .seat = {0, 1.2f, -0.1f},
                    .brakes = {0, 0.35f, 0.7f},
                    .cylinders = cylinders,
                    .voice = {}};
    // Measured against Car, the exhaust resonance doubles (85 to 170), while the muffler value
    // (1400 to 3500) and the intake level (0.2 to 0.5) grow 2.5 times.
    sound.voice = {.exhaustResonance = 170.0f,
                   .exhaustQ = 3.0f,
                   .intakeResonance = 650.0f,
                   .intakeLevel = 0.5f,
                   .resonanceRise = 0.6f,
                   .muffler = 3500.0f,
                   .mechanicalNoise = 0.05f,
                   .pulseWidth = 0.18f};
    return sound;
}

// Call it once per vehicle, and not together with AttachTyres: each call adds another CarSFX,
// bridge and pair of synthesizers. The returned pointers refer to components that live on the
// vehicle's child objects.
VehicleSoundRig::Engine VehicleSoundRig::Attach(engine::GameObject& vehicle,
                                                const Placement& placement) {
    engine::GameObject* soundObject = SoundObject(vehicle);
    auto* sound = soundObject->AddComponent<game::CarSFX>();
    FitTyres(*soundObject, *sound);
    sound->OtherEffectsSource =
        TemplateSounds::AddEmptySource(*soundObject, "Effects", placement.engine);
    sound->TurboSource =
        TemplateSounds::AddSource(*soundObject, "Turbo", placement.engine, Sound::TurboWhistle);
    sound->TurboBlowOffClip = SoundBank::Get(Sound::BlowOff);
    sound->SpeedWindSource =
        TemplateSounds::AddSource(*soundObject, "Wind", placement.seat, Sound::Wind);
    // Wind is heard without direction, like the interior synthesizer, so turning the camera does
    // not move it.
    sound->SpeedWindSource->spatialBlend = 0.0f;

    engine::GameObject* engineObject = Child(vehicle, "EngineSound", {0, 0, 0});
    AddSynth(*engineObject, "Exterior", placement.engine, placement, false);
    AddSynth(*engineObject, "Interior", placement.seat, placement, true);
    auto* bridge = engineObject->AddComponent<game::EngineSoundBridge>();
    // The two components sit on different child objects, so the bridge needs this explicit link.
    bridge->vehicleSound = sound;
    // Not the source of the same name on the CarSFX: that one sits at the engine, this one at the
    // exhaust.
    bridge->OtherEffectsSource =
        TemplateSounds::AddEmptySource(*engineObject, "ExhaustPops", placement.exhaust);
    // Despite its name, Enable is an audio source and not a switch.
    bridge->Enable = TemplateSounds::AddEmptySource(*engineObject, "StartStop", placement.engine);
    bridge->SorceBrake =
        TemplateSounds::AddSource(*engineObject, "BrakeSqueal", placement.brakes, Sound::BrakeSqueal);
    bridge->StartEngineClip = SoundBank::Get(Sound::EngineStart);
    bridge->StopEngineClip = SoundBank::Get(Sound::EngineStop);
    // The exhaust shot is used twice, as one of the backfire clips and as a clip of its own below.
    bridge->BackFireClips = {SoundBank::Get(Sound::Backfire), SoundBank::Get(Sound::ExhaustShot)};
    bridge->ExhaustShotClip = SoundBank::Get(Sound::ExhaustShot);
    return {sound, bridge};
}

game::VehicleSFX* VehicleSoundRig::AttachTyres(engine::GameObject& vehicle) {
    engine::GameObject* soundObject = SoundObject(vehicle);
    auto* tyres = soundObject->AddComponent<game::VehicleSFX>();
    FitTyres(*soundObject, *tyres);
    return tyres;
}

}  // namespace content
