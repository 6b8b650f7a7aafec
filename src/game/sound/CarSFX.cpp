/*
 * Drives the car's sounds by setting volume and pitch on audio sources from the state of the
 * CarController. Start finds the car, subscribes to its engine events and queues in UpdateAction a
 * callback for each effect whose source is usable. The start and stop events only fire one-shots,
 * while the engine loops learn whether the engine runs by asking the car on each update.
 * EngineSources and EngineSourcesRanges run in parallel: the entry at an index is one loop and the
 * upper end of its band.
 */
#include "game/sound/CarSFX.h"

#include "game/vehicle/CarController.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <fmt/format.h>

namespace game {

namespace {

// The fades of the engine loops' bands, on the 0..1 engine-speed scale.
constexpr float kFadeInWidth = 0.2f;
constexpr float kFadeOutWidth = 0.3f;
// How fast (pitch per second) a lone engine loop winds down when the engine stops.
constexpr float kWindDownRate = 1.0f;
constexpr float kBlowOffBoost = 0.2f;
constexpr float kBlowOffThrottle = 0.2f;

// Bands are matched to loops by index, so the count passed in must be that of the clips present.
// With two clips the first loop is full up to 0.3 and the second from 0.3 to 1.
std::vector<float> BandsFor(size_t clips) {
    if (clips == 3) {
        return {0.3f, 0.6f, 1.0f};
    }
    if (clips == 2) {
        return {0.3f, 1.0f};
    }
    return {1.0f};
}

}  // namespace

// The empty range is tested first because it would divide by zero or a negative width. On a range
// of 1000 to 7000, 4000 rpm gives 3000 / 6000 = 0.5.
float CarSFX::EngineSpeedShare(float rpm, float minRpm, float maxRpm) {
    if (maxRpm <= minRpm) {
        return rpm >= maxRpm ? 1.0f : 0.0f;
    }
    return std::clamp((rpm - minRpm) / (maxRpm - minRpm), 0.0f, 1.0f);
}

// A loop is full inside its band, fades in below it and fades out above it, so neighbours overlap.
// With bands 0.3, 0.6 and 1.0 and a share of 0.5, loop 0 gives (0.3 + 0.3 - 0.5) / 0.3 = 0.33,
// loop 1 gives 1 and loop 2 gives (0.5 - 0.6 + 0.2) / 0.2 = 0.5. The levels need not add up to 1.
// A loop without a band is silent.
float CarSFX::LoopLevel(const std::vector<float>& bands, size_t loop, float share) {
    if (loop >= bands.size()) {
        return 0.0f;
    }
    if (loop > 0 && share < bands[loop - 1]) {
        return std::clamp((share - bands[loop - 1] + kFadeInWidth) / kFadeInWidth, 0.0f, 1.0f);
    }
    if (share > bands[loop]) {
        return std::clamp((bands[loop] + kFadeOutWidth - share) / kFadeOutWidth, 0.0f, 1.0f);
    }
    return 1.0f;
}

// Between 20 and 100, a speed of 60 gives 40 / 80 = 0.5. Equal ends would divide by zero.
float CarSFX::WindLevel(float speed, float startSpeed, float maxSpeed) {
    if (maxSpeed == startSpeed) {
        return 0.0f;
    }
    return std::clamp((speed - startSpeed) / (maxSpeed - startSpeed), 0.0f, 1.0f);
}

void CarSFX::Start() {
    engine::Behaviour::Start();
    if (!StartTyres()) {
        return;
    }
    // Applied once, so a later change of Volume reaches the engine loops, which read it on each
    // update, but is not picked up here.
    if (OtherEffectsSource) {
        OtherEffectsSource->volume *= Volume;
    }
    // StartTurbo and StartEngineLoops use Car unchecked, so they must come after this test.
    Car = dynamic_cast<CarController*>(Vehicle.get());
    if (!Car) {
        engine::Log::Error("[{}] CarSFX without CarController in parent", name());
        SetEnabled(false);
        return;
    }
    StartTurbo();
    // Both handlers capture this, so their handles are kept for OnDestroy.
    startHandle_ = Car->OnStartEngineAction.Add([this](float delay) { StartEngine(delay); });
    stopHandle_ = Car->OnStopEngineAction.Add([this] { StopEngine(); });
    StartEngineLoops();
    if (SpeedWindSource && SpeedWindSource->isActiveAndEnabled()) {
        UpdateAction.push_back([this] { UpdateWindEffect(); });
    }
}

void CarSFX::StartTurbo() {
    if (!TurboSource) {
        return;
    }
    if (Car->Engine.EnableTurbo && TurboSource->isActiveAndEnabled()) {
        UpdateAction.push_back([this] { UpdateTurbo(); });
    } else {
        TurboSource->Stop();
    }
}

// The template source serves the first loop whose clip it already holds; templateUsed, shared
// across the calls, makes any further loop with that clip get a copy of its own.
engine::AudioSource* CarSFX::LoopSource(const std::shared_ptr<engine::AudioClip>& clip,
                                        size_t index, bool& templateUsed) {
    engine::AudioSource* model = EngineSourceRef.get();
    engine::AudioSource* source = model;
    if (model->clip == clip && !templateUsed) {
        templateUsed = true;
        model->transform().SetAsLastSibling();
    } else {
        engine::GameObject* copy = engine::GameObject::Create("");
        copy->transform().SetParent(model->transform().parent(), false);
        copy->transform().SetLocalPosition(model->transform().localPosition());
        copy->transform().SetLocalRotation(model->transform().localRotation());
        source = copy->AddComponent<engine::AudioSource>();
        // Only the settings listed here reach a copy, so another one that matters on the template
        // has to be added. Play comes last, once the clip is set.
        source->playOnAwake = false;
        source->loop = true;
        source->spatialBlend = model->spatialBlend;
        source->minDistance = model->minDistance;
        source->maxDistance = model->maxDistance;
        source->volume = model->volume;
        source->pitch = model->pitch;
        source->outputAudioMixerGroup = model->outputAudioMixerGroup;
        source->clip = clip;
        source->Play();
    }
    // EngineSoundBridge finds the loops by these names to silence them, so the format must stay in
    // step with its kEngineLoopPaths.
    source->gameObject()->SetName(fmt::format("Engine source ({})", index));
    return source;
}

void CarSFX::StartEngineLoops() {
    engine::AudioSource* model = EngineSourceRef.get();
    if (model == nullptr || !model->isActiveAndEnabled()) {
        return;
    }
    std::vector<std::shared_ptr<engine::AudioClip>> clips;
    // Empty slots are skipped, so an index counts the clips present, not the slots: with only low
    // and high clips, the high one is loop 1.
    for (const auto& clip : {LowEngineClip, MediumEngineClip, HighEngineClip}) {
        if (clip) {
            clips.push_back(clip);
        }
    }
    EngineSourcesRanges = BandsFor(clips.size());
    bool templateUsed = false;
    for (size_t i = 0; i < clips.size(); ++i) {
        EngineSources.emplace_back(LoopSource(clips[i], i, templateUsed));
    }
    // No loop took over the template, so it goes. This must follow the loop above, which reads its
    // settings for each copy.
    if (!templateUsed) {
        engine::Object::Destroy(model->gameObject());
        EngineSourceRef = nullptr;
    }
    // With the engine off the loops wait at pitch 0 until the updates raise it.
    if (!Car->EngineIsOn()) {
        if (EngineSources.empty() && EngineSourceRef) {
            EngineSourceRef->pitch = 0.0f;
        }
        for (auto& source : EngineSources) {
            source->pitch = 0.0f;
        }
    }
    UpdateAction.push_back([this] { UpdateEngine(); });
}

void CarSFX::StartEngine(float /*startDelay*/) {
    if (StartEngineClip && OtherEffectsSource) {
        OtherEffectsSource->PlayOneShot(StartEngineClip);
    }
}

void CarSFX::StopEngine() {
    if (StopEngineClip && OtherEffectsSource) {
        OtherEffectsSource->PlayOneShot(StopEngineClip);
    }
}

void CarSFX::UpdateEngine() {
    const CarController* car = Car.get();
    if (car == nullptr) {
        return;
    }
    if (!car->EngineIsOn()) {
        UpdateEngineOff();
        return;
    }
    const float share = EngineSpeedShare(car->EngineRPM(), car->MinRPM(), car->MaxRPM());
    const float pitch = engine::Mathf::Lerp(MinEnginePitch, MaxEnginePitch, share);
    if (EngineSources.empty()) {
        if (EngineSourceRef) {
            EngineSourceRef->pitch = pitch;
        }
        return;
    }
    for (size_t j = 0; j < EngineSources.size(); ++j) {
        engine::AudioSource* source = EngineSources[j].get();
        if (source == nullptr) {
            continue;
        }
        source->pitch = pitch;
        source->volume = LoopLevel(EngineSourcesRanges, j, share) * Volume;
        // A faded-out loop is stopped rather than played at zero volume, and started again once
        // its level rises. The isActiveAndEnabled test keeps a loop whose object was switched off
        // from being restarted.
        if (source->volume <= 0.0f) {
            if (source->isPlaying()) {
                source->Stop();
            }
        } else if (!source->isPlaying() && source->isActiveAndEnabled()) {
            source->Play();
        }
    }
}

// Relies on UpdateEngine having checked Car. Below MinRPM the target pitch falls with the rpm: at
// 400 of 800 rpm and a MinEnginePitch of 0.5 it is 0.25. Only loop 0 glides there, at most
// kWindDownRate per second, so from 1.5 it needs 1.25 s; the other loops stop at once.
void CarSFX::UpdateEngineOff() {
    const CarController& car = *Car;
    const float idleShare =
        car.MinRPM() > 0.0f ? std::clamp(car.EngineRPM() / car.MinRPM(), 0.0f, 1.0f) : 0.0f;
    const float target = MinEnginePitch * idleShare;
    const float maxStep = kWindDownRate * engine::Time::deltaTime();
    if (EngineSources.empty()) {
        if (EngineSourceRef) {
            EngineSourceRef->pitch =
                engine::Mathf::MoveTowards(EngineSourceRef->pitch, target, maxStep);
        }
        return;
    }
    for (size_t j = 0; j < EngineSources.size(); ++j) {
        engine::AudioSource* source = EngineSources[j].get();
        if (source == nullptr) {
            continue;
        }
        if (j == 0) {
            source->pitch = engine::Mathf::MoveTowards(source->pitch, target, maxStep);
        } else {
            source->pitch = target;
            source->Stop();
        }
    }
}

void CarSFX::UpdateTurbo() {
    const CarController* car = Car.get();
    engine::AudioSource* whistle = TurboSource.get();
    if (car == nullptr || whistle == nullptr) {
        return;
    }
    const float boost = std::clamp(car->CurrentTurbo(), 0.0f, 1.0f);
    whistle->volume = MaxTurboVolume * boost;
    whistle->pitch = engine::Mathf::Lerp(MinTurboPith, MaxTurboPith, boost);
    if (whistle->volume > 0.0f && !whistle->isPlaying()) {
        whistle->Play();
    }
    const float now = engine::Time::realtimeSinceStartup();
    const bool throttleLifted =
        car->CurrentAcceleration() < kBlowOffThrottle || car->ChangeGearTimer > 0.0f;
    // A blow-off needs boost still in the turbo while the throttle is lifted or a gear change
    // runs. The time is stamped even when no clip is set, so the wait between blow-offs runs
    // either way.
    if (car->CurrentTurbo() > kBlowOffBoost && throttleLifted &&
        now - LastBlowOffTime > MinTimeBetweenBlowOffSounds) {
        if (TurboBlowOffClip && OtherEffectsSource) {
            OtherEffectsSource->PlayOneShot(TurboBlowOffClip, MaxBlowOffVolume * car->CurrentTurbo());
        }
        LastBlowOffTime = now;
    }
}

void CarSFX::UpdateWindEffect() {
    engine::AudioSource* wind = SpeedWindSource.get();
    const CarController* car = Car.get();
    if (wind == nullptr || car == nullptr) {
        return;
    }
    if (!car->IsPlayerVehicle()) {
        if (wind->isPlaying()) {
            wind->Stop();
        }
        return;
    }
    const float level = WindLevel(car->CurrentSpeed(), WindSoundStartSpeed, WindSoundMaxSpeed);
    if (level > 0.0f && !wind->isPlaying()) {
        wind->Play();
    }
    // At level 0 the player's wind keeps playing silently; only another vehicle's is stopped.
    wind->volume = level;
    wind->pitch = engine::Mathf::Lerp(WindSoundStartPitch, WindSoundMaxPitch, level);
}

void CarSFX::OnDestroy() {
    // The car's events would otherwise keep calling handlers that hold a destroyed object.
    if (Car) {
        Car->OnStartEngineAction.Remove(startHandle_);
        Car->OnStopEngineAction.Remove(stopHandle_);
    }
    VehicleSFX::OnDestroy();
}

}  // namespace game
