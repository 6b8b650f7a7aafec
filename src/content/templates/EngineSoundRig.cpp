/*
 * Hangs a synthesized engine and an exhaust source on a vehicle and wires both to one hook
 * component. The synthesizer and hook share a child object at the engine, while the exhaust source
 * is attached to the vehicle itself, so both placements are in the vehicle's local space.
 */
#include "content/templates/EngineSoundRig.h"

#include "content/art/SoundBank.h"
#include "content/templates/TemplateSounds.h"
#include "game/feedback/VehicleEngineSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/EngineSoundSynth.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace content {

game::VehicleEngineSound* EngineSoundRig::Attach(engine::GameObject& vehicle,
                                                 const Placement& placement) {
    engine::GameObject* engineObject = engine::GameObject::Create("EngineSound");
    engineObject->transform().SetParent(&vehicle.transform(), false);
    engineObject->transform().SetLocalPosition(placement.engine);
    auto* synth = engineObject->AddComponent<engine::EngineSoundSynth>();
    synth->cylinders = placement.cylinders;
    // Silent until the hook hears the engine running under a driver.
    synth->SetEnabled(false);

    auto* hook = engineObject->AddComponent<game::VehicleEngineSound>();
    hook->Synth = synth;
    hook->OtherEffectsSource =
        TemplateSounds::AddEmptySource(vehicle, "ExhaustPops", placement.exhaust);
    // The exhaust shot is used twice: as one of the two backfire clips and as a clip of its own.
    hook->BackFireClips = {SoundBank::Get(Sound::Backfire), SoundBank::Get(Sound::ExhaustShot)};
    hook->ExhaustShotClip = SoundBank::Get(Sound::ExhaustShot);
    return hook;
}

}  // namespace content
