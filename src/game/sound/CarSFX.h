#pragma once

#include "game/sound/VehicleSFX.h"

#include "engine/core/Event.h"

#include <memory>
#include <vector>

namespace game {

class CarController;

// The car heard, over its tyres: engine start and stop one-shots, engine
// loops cross-faded by engine speed, the turbo's whistle and blow-off, and
// the wind rushing past the player's vehicle.
class CarSFX : public VehicleSFX {
public:
    engine::Ref<engine::AudioSource> EngineSourceRef;
    std::shared_ptr<engine::AudioClip> StartEngineClip;
    std::shared_ptr<engine::AudioClip> StopEngineClip;
    std::shared_ptr<engine::AudioClip> LowEngineClip;
    std::shared_ptr<engine::AudioClip> MediumEngineClip;
    std::shared_ptr<engine::AudioClip> HighEngineClip;
    float MinEnginePitch = 0.5f;
    float MaxEnginePitch = 1.5f;
    float Volume = 1.0f;
    engine::Ref<engine::AudioSource> TurboSource;
    std::shared_ptr<engine::AudioClip> TurboBlowOffClip;
    float MaxBlowOffVolume = 0.5f;
    float MinTimeBetweenBlowOffSounds = 1.0f;  // s
    float MaxTurboVolume = 0.5f;
    float MinTurboPith = 0.5f;
    float MaxTurboPith = 1.5f;
    engine::Ref<engine::AudioSource> SpeedWindSource;
    float WindSoundStartSpeed = 20.0f;  // m/s
    float WindSoundMaxSpeed = 100.0f;   // m/s
    float WindSoundStartPitch = 0.4f;
    float WindSoundMaxPitch = 1.5f;
    engine::Ref<CarController> Car;
    float LastBlowOffTime = 0.0f;  // s of real time
    // Upper end of each loop's band on the 0..1 engine-speed scale.
    std::vector<float> EngineSourcesRanges{1.0f};
    std::vector<engine::Ref<engine::AudioSource>> EngineSources;

    // The engine's speed on its own range, 0..1; an engine whose range is
    // empty reads 1 at or above its maximum and 0 below.
    static float EngineSpeedShare(float rpm, float minRpm, float maxRpm);
    // Level of engine loop `loop` at engine-speed share `share`.
    static float LoopLevel(const std::vector<float>& bands, size_t loop, float share);
    // Wind level 0..1 at `speed`, 0 when the range is empty.
    static float WindLevel(float speed, float startSpeed, float maxSpeed);

    void Start() override;
    void OnDestroy() override;

private:
    void StartTurbo();
    void StartEngineLoops();
    engine::AudioSource* LoopSource(const std::shared_ptr<engine::AudioClip>& clip, size_t index,
                                    bool& templateUsed);
    void StartEngine(float startDelay);
    void StopEngine();
    void UpdateEngine();
    void UpdateEngineOff();
    void UpdateTurbo();
    void UpdateWindEffect();

    engine::EventHandle startHandle_;
    engine::EventHandle stopHandle_;
};

}  // namespace game
