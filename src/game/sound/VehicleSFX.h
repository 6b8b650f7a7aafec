#pragma once

#include "game/vehicle/GroundType.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

class VehicleController;
class Wheel;

// The tyres heard: a rolling loop per ground surface under the wheels,
// louder and higher with speed, turning into a skid when the wheels slip.
// Sound components derived from it hang their own per-frame work on
// `UpdateAction`.
class VehicleSFX : public engine::Behaviour {
public:
    // Rolling and skid clips of one surface, and its state this frame.
    struct GroundSound {
        game::GroundType GroundType = game::GroundType::Default;
        std::shared_ptr<engine::AudioClip> IdleGroundClip;
        std::shared_ptr<engine::AudioClip> SlipGroundClip;
        engine::Ref<engine::AudioSource> Source;
        // Largest wheel slip on this surface this frame (0..1).
        float Slip = 0.0f;
        int WheelsCount = 0;
    };

    struct FrictionSoundData {
        engine::Ref<engine::AudioSource> Source;
        float LastFrictionTime = 0.0f;  // s
    };

    // Above this slip a surface's skid clip plays instead of its rolling one.
    static constexpr float kSkidSlip = 0.9f;
    // At this speed (m/s) the rolling sound is at full volume.
    static constexpr float kFullRollingSpeed = 30.0f;
    // Below this speed (m/s) a tyre can spin but not slide sideways.
    static constexpr float kSlideSpeed = 1.0f;
    // Rate (per second) at which tyre volumes follow their targets.
    static constexpr float kVolumeRate = 10.0f;

    // Template of the tyre sources; its clip names the first surface's record.
    engine::Ref<engine::AudioSource> WheelsEffectSourceRef;
    std::vector<GroundSound> GroundSounds;
    engine::Ref<engine::AudioSource> OtherEffectsSource;
    std::map<game::GroundType, GroundSound> WheelSounds;
    std::map<const engine::AudioClip*, FrictionSoundData> FrictionSounds;
    engine::Ref<VehicleController> Vehicle;
    std::vector<std::function<void()>> UpdateAction;

    // Volume (0..1) the tyres of one surface aim at: the skid above the slip
    // threshold, otherwise rolling by speed (m/s).
    static float TargetTyreVolume(float slip, float speed);
    static float TyrePitch(float volume);
    // The slip the tyres of `wheel` are heard with at `speed` (m/s).
    static float HeardSlip(const Wheel& wheel, float speed);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

protected:
    // False once the component has found no vehicle and stood down.
    bool StartTyres();

private:
    void UpdateWheels();
    GroundSound* SoundFor(game::GroundType type);
    const GroundSound* RecordForNewSurface(game::GroundType type) const;
    engine::AudioSource* AddTyreSource();
    void PlayTyres(GroundSound& sound, float speed);
};

}  // namespace game
