/*
 * Feeds a car's engine state to a sound synthesizer and fires one-shot exhaust pops. Start finds
 * the car among the parents and subscribes to its backfire event; Update copies fresh inputs to
 * the synthesizer, switches it on or off and watches for the ignition cut; OnDestroy gives the
 * subscription back. The steady sound and the ignition-cut shot both depend on ShouldSound, while
 * a backfire pop follows the event alone.
 */
#include "game/feedback/VehicleEngineSound.h"

#include "game/vehicle/CarController.h"
#include "game/vehicle/Wheel.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/EngineSoundSynth.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game {

namespace {

constexpr float kMetresPerSecondToKmh = 3.6f;

}  // namespace

engine::EngineSoundInputs VehicleEngineSound::InputsFor(const CarController& car) {
    engine::EngineSoundInputs inputs;
    inputs.rpm = car.EngineRPM();
    // The load drops while the clutch is out for a shift, even with the throttle held.
    inputs.gasPedal = car.EngineLoad() != 0.0f && !car.InChangeGear();
    inputs.shifting = car.InChangeGear();
    inputs.reversing = car.CurrentGear() < 0;
    // The synthesizer wants km/h whatever unit the dashboard shows.
    inputs.speedKmh = car.CurrentSpeed() * kMetresPerSecondToKmh;
    inputs.rpmLimit = car.MaxRPM();
    const float topSpeed = TopSpeedKmh(car);
    // Without a usable top speed the inputs keep their own default maxSpeed.
    if (topSpeed > 0.0f) {
        inputs.maxSpeed = topSpeed;
    }
    return inputs;
}

// Treats the last ratio as the whole reduction from engine to wheel. 12000 rpm over a ratio of 10
// is 1200 wheel rpm, or 20 turns a second; a radius of 0.3 m then gives about 37.7 m/s, or 136
// km/h.
float VehicleEngineSound::TopSpeedKmh(const CarController& car) {
    const std::vector<float>& ratios = car.AllGearsRatio();
    const auto& driven = car.DriveWheels();
    const auto wheel = std::find_if(driven.begin(), driven.end(),
                                    [](const auto& candidate) { return candidate.get(); });
    // Guards both the division by the ratio and the use of the wheel found; empty slots among the
    // driven wheels were passed over.
    if (ratios.empty() || ratios.back() <= 0.0f || wheel == driven.end()) {
        return 0.0f;
    }
    const float wheelRpm = car.MaxRPM() / ratios.back();
    const float metresPerSecond =
        wheelRpm / 60.0f * 2.0f * std::numbers::pi_v<float> * (*wheel)->Radius();
    float kmh = metresPerSecond * kMetresPerSecondToKmh;
    // The limit is in metres per second, so it is converted before the comparison; 0 or less means
    // no limit.
    if (car.Engine.SpeedLimit > 0.0f) {
        kmh = std::min(kmh, car.Engine.SpeedLimit * kMetresPerSecondToKmh);
    }
    return kmh;
}

std::shared_ptr<engine::AudioClip> VehicleEngineSound::PickBackFireClip() const {
    const std::shared_ptr<engine::AudioClip>* picked = engine::Random::Pick(BackFireClips);
    return picked ? *picked : nullptr;
}

void VehicleEngineSound::Start() {
    engine::Behaviour::Start();
    car_ = GetComponentInParent<CarController>();
    if (!car_) {
        engine::Log::Error("[{}] VehicleEngineSound without CarController in parent", name());
        SetEnabled(false);
        // Leaving before the subscription is sound because car_ is empty, and OnDestroy then has
        // nothing to remove.
        return;
    }
    if (!Synth) {
        engine::Log::Warning("[{}] VehicleEngineSound without a synthesizer; only the pops play",
                             name());
    }
    backFireHandle_ = car_->BackFireAction.Add([this] { OnBackFire(); });
}

bool VehicleEngineSound::ShouldSound(const CarController& car) const {
    // The start sequence raises the rpm from zero before the engine counts as on.
    return car.CarControl() != nullptr && (car.EngineIsOn() || car.EngineRPM() > 0.0f);
}

void VehicleEngineSound::Update() {
    const CarController* car = car_.get();
    if (car == nullptr) {
        return;
    }
    const bool sounding = ShouldSound(*car);
    if (engine::EngineSoundSynth* synth = Synth.get()) {
        // The inputs are written before the synthesizer is switched on, so it starts from the
        // present state and not from the values of its last run.
        if (sounding) {
            const engine::EngineSoundInputs inputs = InputsFor(*car);
            synth->rpm = inputs.rpm;
            synth->gasPedal = inputs.gasPedal;
            synth->shifting = inputs.shifting;
            synth->reversing = inputs.reversing;
            synth->speedKmh = inputs.speedKmh;
            synth->rpmLimit = inputs.rpmLimit;
            synth->maxSpeed = inputs.maxSpeed;
        }
        if (synth->enabled() != sounding) {
            synth->SetEnabled(sounding);
        }
    }
    PlayExhaustShotOnLift(*car);
}

void VehicleEngineSound::PlayExhaustShotOnLift(const CarController& car) {
    // The wheelie raises the ignition cut every step of the lift-off; one volley per lift.
    const bool shot = car.TiroCorte;
    // Fires on the change from no cut to cut. exhaustShot_ follows the flag even when the car is
    // silent, so a cut that began in silence gives no late shot.
    if (shot && !exhaustShot_ && ShouldSound(car)) {
        PlayOneShot(ExhaustShotClip);
    }
    exhaustShot_ = shot;
}

void VehicleEngineSound::OnBackFire() {
    PlayOneShot(PickBackFireClip());
}

void VehicleEngineSound::PlayOneShot(std::shared_ptr<engine::AudioClip> clip) {
    if (clip && OtherEffectsSource) {
        OtherEffectsSource->PlayOneShot(std::move(clip));
    }
}

void VehicleEngineSound::OnDestroy() {
    if (car_) {
        // The subscribed lambda holds this, so it must go before the component does, or the car's
        // event would call into a destroyed object.
        car_->BackFireAction.Remove(backFireHandle_);
    }
    engine::Behaviour::OnDestroy();
}

}  // namespace game
