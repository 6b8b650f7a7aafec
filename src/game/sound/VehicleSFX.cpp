/*
 * Plays the sound of the tyres, with one audio source for each kind of ground the wheels have
 * touched. StartTyres finds the vehicle and puts UpdateWheels on UpdateAction, which Update runs
 * every frame. UpdateWheels gathers slip and wheel counts into the records of WheelSounds, then
 * PlayTyres turns each record into clip, volume and pitch and clears what was gathered. Records
 * for new ground are made on first contact and then reused.
 */
#include "game/sound/VehicleSFX.h"

#include "game/vehicle/GroundConfig.h"
#include "game/vehicle/VehicleController.h"
#include "game/vehicle/Wheel.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Smoothing brings a volume ever closer to zero without reaching it, so below this level a source
// counts as silent and is stopped.
constexpr float kSilentVolume = 1e-3f;

}  // namespace

// A slip of 0.9 gives 0.4 and 1.5 or more gives full volume, whatever the speed. Below the
// threshold 15 m/s gives 0.5, and reversing sounds like driving forward.
float VehicleSFX::TargetTyreVolume(float slip, float speed) {
    if (slip >= kSkidSlip) {
        return std::clamp(slip - 0.5f, 0.0f, 1.0f);
    }
    return std::clamp(std::abs(speed) / kFullRollingSpeed, 0.0f, 1.0f);
}

float VehicleSFX::HeardSlip(const Wheel& wheel, float speed) {
    // Standing, the sideways slip of a tyre is a ratio of two tiny speeds:
    // large, but nothing slides. Spinning on the spot still counts.
    if (std::abs(speed) < kSlideSpeed) {
        return wheel.ForwardSlipNormalized;
    }
    return wheel.SlipNormalized;
}

float VehicleSFX::TyrePitch(float volume) {
    return 0.7f + 0.5f * std::clamp(volume, 0.0f, 1.0f);
}

void VehicleSFX::Start() {
    engine::Behaviour::Start();
    StartTyres();
}

// On failure nothing is added to UpdateAction, and the result tells a derived class not to add its
// own work either.
bool VehicleSFX::StartTyres() {
    Vehicle = GetComponentInParent<VehicleController>();
    if (!Vehicle) {
        engine::Log::Error("[{}] VehicleSFX without VehicleController in parent", name());
        SetEnabled(false);
        return false;
    }
    engine::AudioSource* tyres = WheelsEffectSourceRef.get();
    if (tyres != nullptr && tyres->isActiveAndEnabled()) {
        tyres->volume = 0.0f;
        if (tyres->clip) {
            const auto record =
                std::find_if(GroundSounds.begin(), GroundSounds.end(), [tyres](const auto& sound) {
                    return sound.IdleGroundClip == tyres->clip;
                });
            if (record != GroundSounds.end()) {
                // The source goes into the record before the copy is made, since WheelSounds holds
                // its own copy and PlayTyres reads that one.
                record->Source = tyres;
                WheelSounds[record->GroundType] = *record;
            }
        } else {
            tyres->Stop();
        }
    }
    UpdateAction.push_back([this] { UpdateWheels(); });
    return true;
}

void VehicleSFX::Update() {
    // An action must not add to or remove from UpdateAction, as that can invalidate the iterators
    // of this loop.
    for (const auto& action : UpdateAction) {
        action();
    }
}

const VehicleSFX::GroundSound* VehicleSFX::RecordForNewSurface(game::GroundType type) const {
    // The surface's own record if there is one, else the first, which serves every other ground.
    const auto own = std::find_if(GroundSounds.begin(), GroundSounds.end(),
                                  [type](const auto& sound) { return sound.GroundType == type; });
    if (own != GroundSounds.end()) {
        return &*own;
    }
    return GroundSounds.empty() ? nullptr : &GroundSounds.front();
}

engine::AudioSource* VehicleSFX::AddTyreSource() {
    engine::AudioSource* model = WheelsEffectSourceRef.get();
    if (model == nullptr) {
        return nullptr;
    }
    auto* source = model->gameObject()->AddComponent<engine::AudioSource>();
    source->playOnAwake = model->playOnAwake;
    source->spatialBlend = model->spatialBlend;
    source->minDistance = model->minDistance;
    source->maxDistance = model->maxDistance;
    source->loop = true;
    source->Stop();
    source->volume = 0.0f;
    return source;
}

// The pointer stays good while other surfaces are added, because std::map does not move its
// elements. A null result is not stored, so the search is made again for the next wheel.
VehicleSFX::GroundSound* VehicleSFX::SoundFor(game::GroundType type) {
    const auto known = WheelSounds.find(type);
    if (known != WheelSounds.end()) {
        return &known->second;
    }
    const GroundSound* record = RecordForNewSurface(type);
    if (record == nullptr) {
        return nullptr;
    }
    engine::AudioSource* source = AddTyreSource();
    if (source == nullptr) {
        return nullptr;
    }
    // A copy, because the first record may serve several surfaces, and each needs its own source
    // and counters.
    GroundSound entered = *record;
    entered.GroundType = type;
    entered.Source = source;
    entered.Slip = 0.0f;
    entered.WheelsCount = 0;
    return &WheelSounds.emplace(type, entered).first->second;
}

void VehicleSFX::UpdateWheels() {
    const VehicleController* vehicle = Vehicle.get();
    if (vehicle == nullptr) {
        return;
    }
    for (const auto& wheel : vehicle->Wheels) {
        if (!wheel || !wheel->IsGrounded() || !wheel->CurrentGroundConfig()) {
            continue;
        }
        GroundSound* sound = SoundFor(wheel->CurrentGroundConfig()->GroundType);
        if (sound != nullptr) {
            sound->WheelsCount += 1;
            sound->Slip = std::max(sound->Slip, HeardSlip(*wheel, vehicle->CurrentSpeed()));
        }
    }
    const float speed = vehicle->CurrentSpeed();
    // Surfaces without a wheel this frame are visited too; that is what fades them out after the
    // wheels have left.
    for (auto& [type, sound] : WheelSounds) {
        PlayTyres(sound, speed);
    }
}

void VehicleSFX::PlayTyres(GroundSound& sound, float speed) {
    engine::AudioSource* source = sound.Source.get();
    if (source != nullptr) {
        const bool skidding = sound.Slip >= kSkidSlip;
        const std::shared_ptr<engine::AudioClip>& clip =
            skidding ? sound.SlipGroundClip : sound.IdleGroundClip;
        if (clip && source->clip != clip) {
            // A new clip plays from the next start; the old one must not run on under it.
            source->Stop();
            source->clip = clip;
        }
        const float rolling = std::clamp(std::abs(speed) / kFullRollingSpeed, 0.0f, 1.0f);
        float target = TargetTyreVolume(sound.Slip, speed);
        if (sound.WheelsCount == 0 || rolling <= 0.0f || !clip) {
            target = 0.0f;
        }
        // A frame of 0.02 s covers 0.2 of the gap, so 0 goes to 0.1 on the way to 0.5. A frame of
        // 0.1 s or more lands on the target.
        source->volume = engine::Mathf::Lerp(
            source->volume, target, std::clamp(kVolumeRate * engine::Time::deltaTime(), 0.0f, 1.0f));
        source->pitch = TyrePitch(source->volume);
        if (source->volume < kSilentVolume) {
            if (source->isPlaying()) {
                source->Stop();
            }
        } else if (!source->isPlaying()) {
            source->Play();
        }
    }
    // Cleared even without a source, or the maximum and the count would carry over into the next
    // frame.
    sound.Slip = 0.0f;
    sound.WheelsCount = 0;
}

void VehicleSFX::OnDestroy() {
    for (auto& [type, sound] : WheelSounds) {
        if (sound.Source) {
            sound.Source->Stop();
        }
    }
    for (auto& [clip, friction] : FrictionSounds) {
        if (friction.Source) {
            friction.Source->Stop();
        }
    }
    engine::Behaviour::OnDestroy();
}

}  // namespace game
