/*
 * Adds engine particles to the tyre effects of the base class from two sources: car events,
 * subscribed in CreateEffects and removed in OnDestroy, and car state polled in UpdateEffects. The
 * base runs UpdateEffects only after CreateEffects has returned true, which is why car_ is used
 * there without a check.
 */
#include "game/effects/CarVFX.h"

#include "game/vehicle/CarController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"

namespace game {

bool CarVFX::CreateEffects() {
    if (!VehicleVFX::CreateEffects()) {
        return false;
    }
    car_ = dynamic_cast<CarController*>(Vehicle());
    if (!car_) {
        engine::Log::Error("[{}] VehicleVFX without VehicleController in parent",
                           gameObject()->name());
        return false;
    }
    backFireHandle_ = car_->BackFireAction.Add([this] { OnBackFire(); });
    startEngineHandle_ =
        car_->OnStartEngineAction.Add([this](float delay) { OnStartEngine(delay); });
    return true;
}

void CarVFX::UpdateEffects() {
    VehicleVFX::UpdateEffects();
    // Runs before the visibility test so the remembered flags stay current; otherwise a cut that
    // began out of sight could flame late, on coming into view.
    FlameOnRevCut();
    // Puffs and flames nobody sees cost a city of cars their particles.
    if (!car_->VehicleIsVisible()) {
        return;
    }
    if (!ExhaustParticles.empty() && car_->EngineLoad() >= kExhaustLoad) {
        EmitOneEach(ExhaustParticles);
    }
    if (car_->InBoost() && car_->CurrentAcceleration() > 0.0f) {
        EmitOneEach(BoostParticles);
    }
}

void CarVFX::FlameOnRevCut() {
    // The engine reaching its cut, or the motorcycle's exhaust shot as the
    // front lifts, spits a flame like a backfire.
    const bool inCutOff = car_->InCutOff;
    const bool exhaustShot = car_->TiroCorte;
    // Only the change from false to true counts: a cut held for ten frames gives one flame, and
    // both causes starting in the same frame still give one.
    if ((inCutOff && !wasInCutOff_) || (exhaustShot && !wasExhaustShot_)) {
        OnBackFire();
    }
    wasInCutOff_ = inCutOff;
    wasExhaustShot_ = exhaustShot;
}

void CarVFX::OnBackFire() {
    EmitOneEach(BackFireParticles);
}

void CarVFX::OnStartEngine(float startEngineDellay) {
    if (!ExhaustParticles.empty()) {
        StartSequence(StartEngineExhaust(startEngineDellay));
    }
}

engine::Sequence CarVFX::StartEngineExhaust(float startEngineDellay) {
    // With a delay of 1 second nothing shows for 0.5 seconds, then each system puffs once per
    // frame for the other 0.5. A zero delay gives no puffs.
    co_await engine::Seconds(startEngineDellay * 0.5f);
    float timer = startEngineDellay * 0.5f;
    while (timer > 0.0f) {
        EmitOneEach(ExhaustParticles);
        timer -= engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
}

void CarVFX::EmitOneEach(const std::vector<engine::Ref<engine::ParticleSystem>>& systems) {
    for (const auto& system : systems) {
        if (system) {
            system->Emit(1);
        }
    }
}

void CarVFX::OnDestroy() {
    if (car_) {
        car_->BackFireAction.Remove(backFireHandle_);
        car_->OnStartEngineAction.Remove(startEngineHandle_);
    }
    VehicleVFX::OnDestroy();
}

}  // namespace game
