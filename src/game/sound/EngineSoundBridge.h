#pragma once

#include "engine/audio/EngineSoundInputs.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"

#include <memory>
#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
class EngineSoundSynth;
class GameObject;
}  // namespace engine

namespace game {

class CameraController;
class CarController;
class CarSFX;

// Hands the engine's state to the engine-sound synthesizers each frame and
// picks the exterior or interior one by the camera view; silences CarSFX's
// own engine loops; plays the start and stop clips, backfire pops, the volley
// of a wheelie's ignition cut and a low-speed brake squeal.
class EngineSoundBridge : public engine::Behaviour {
public:
    static constexpr int kNotChosen = 2;
    // The squeal needs this long (s) of braking between these speeds (m/s),
    // with the front down (wheelie Map below kSquealMaxMap).
    static constexpr float kSquealDelay = 0.5f;
    static constexpr float kSquealMinSpeed = 0.1f;
    static constexpr float kSquealMaxSpeed = 20.0f;
    static constexpr float kSquealMaxMap = 0.1f;

    std::vector<engine::Ref<engine::GameObject>> BackFireParticles;
    engine::Ref<engine::AudioSource> OtherEffectsSource;
    engine::Ref<engine::AudioSource> SorceBrake;
    engine::Ref<engine::AudioSource> Enable;
    std::vector<std::shared_ptr<engine::AudioClip>> BackFireClips;
    std::shared_ptr<engine::AudioClip> ExhaustShotClip;
    std::shared_ptr<engine::AudioClip> StartEngineClip;
    std::shared_ptr<engine::AudioClip> StopEngineClip;
    // [0] exterior sound, [1] interior sound.
    std::vector<engine::Ref<engine::EngineSoundSynth>> engineSounds;
    engine::Ref<CarController> vehicle;
    engine::Ref<CameraController> vehicleCamController;
    engine::Ref<CarSFX> vehicleSound;
    int currentActiveSynthesizer = kNotChosen;
    bool isStarted = false;
    bool releaseLoadDuringShifting = true;
    float maxSpeed = 300.0f;
    float RealTime = 0.4f;  // s before a start/stop clip fades
    bool BoolPlay = false;
    float RPMLerp = 30.0f;  // per second
    float TimeLerp = 0.0f;  // s
    bool LerpBool = false;
    float TimeBrake = 0.0f;     // s
    float TimeBoolPlay = 0.0f;  // s

    // Road speed (km/h) in the top gear at the rpm limit, capped by the
    // engine's speed limit; 0 when the drivetrain gives no answer.
    static float TopSpeedKmh(const CarController& car);
    // The one-shot a backfire plays: any of the clips, each as likely; null without clips.
    std::shared_ptr<engine::AudioClip> PickBackFireClip() const;
    engine::EngineSoundSynth* CurrentSynthesizer() const;

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void StartSynthesizer();
    engine::Sequence DelayedStart();
    engine::Sequence ChangeCar();
    void SilenceEngineLoops();
    void StartEngine(float startDelay);
    void StopEngine();
    void PlayClip(const std::shared_ptr<engine::AudioClip>& clip, float volume);
    void OnBackFire();
    void FadeClip();
    void FollowPlayerChange();
    void UpdateBrakeSqueal();
    void UpdateSmoothing();
    float TargetRpm() const;
    void FeedSynthesizers();
    void PlayExhaustShotOnLift();
    bool ChoosesByView() const;
    void Choose(int index);

    engine::EventHandle backFireHandle_;
    engine::EventHandle startHandle_;
    engine::EventHandle stopHandle_;
    float synthRpm_ = 0.0f;
    bool wasPlayerVehicle_ = false;
    bool startedOnWaking_ = false;
    bool exhaustShot_ = false;
};

}  // namespace game
