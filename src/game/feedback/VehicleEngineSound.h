#pragma once

#include "engine/audio/EngineSoundInputs.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
class EngineSoundSynth;
}  // namespace engine

namespace game {

class CarController;

// The engine heard: each frame hands the state of the vehicle's engine to the
// engine-sound synthesizer, and pops the exhaust on a backfire and as a
// wheelie's ignition cut lifts the front. It sits on the vehicle (or below it)
// and sounds only while the engine runs and someone drives it, so parked
// vehicles stay quiet. A small hook until the full vehicle sound replaces it.
class VehicleEngineSound : public engine::Behaviour {
public:
    engine::Ref<engine::EngineSoundSynth> Synth;
    // Plays the pops; they overlap each other.
    engine::Ref<engine::AudioSource> OtherEffectsSource;
    std::vector<std::shared_ptr<engine::AudioClip>> BackFireClips;
    std::shared_ptr<engine::AudioClip> ExhaustShotClip;

    // What the synthesizer hears of `car` now.
    static engine::EngineSoundInputs InputsFor(const CarController& car);
    // Road speed (km/h) in the top gear at the rpm limit, capped by the
    // engine's speed limit; 0 when the drivetrain gives no answer.
    static float TopSpeedKmh(const CarController& car);
    // The one-shot a backfire plays: any of the clips, each as likely; null without clips.
    std::shared_ptr<engine::AudioClip> PickBackFireClip() const;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool ShouldSound(const CarController& car) const;
    void OnBackFire();
    void PlayExhaustShotOnLift(const CarController& car);
    void PlayOneShot(std::shared_ptr<engine::AudioClip> clip);

    engine::Ref<CarController> car_;
    engine::EventHandle backFireHandle_;
    bool exhaustShot_ = false;
};

}  // namespace game
