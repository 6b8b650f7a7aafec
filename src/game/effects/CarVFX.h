#pragma once

#include "game/effects/VehicleVFX.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"

#include <vector>

namespace engine {
class ParticleSystem;
}

namespace game {

class CarController;

// A car's (or motorcycle's) engine effects on top of the tyre effects:
// exhaust puffs under load and while the engine starts, a flame on each
// backfire and when the engine hits its rev cut, and the boost flame.
class CarVFX : public VehicleVFX {
public:
    // Engine load at which the exhaust puffs.
    static constexpr float kExhaustLoad = 0.1f;

    std::vector<engine::Ref<engine::ParticleSystem>> ExhaustParticles;
    std::vector<engine::Ref<engine::ParticleSystem>> BackFireParticles;
    std::vector<engine::Ref<engine::ParticleSystem>> BoostParticles;

    CarController* Car() const { return car_.get(); }

    void OnBackFire();
    void OnStartEngine(float startEngineDellay);

    void OnDestroy() override;

protected:
    bool CreateEffects() override;
    void UpdateEffects() override;

private:
    static void EmitOneEach(const std::vector<engine::Ref<engine::ParticleSystem>>& systems);
    engine::Sequence StartEngineExhaust(float startEngineDellay);
    void FlameOnRevCut();

    engine::Ref<CarController> car_;
    engine::EventHandle backFireHandle_;
    engine::EventHandle startEngineHandle_;
    bool wasInCutOff_ = false;
    bool wasExhaustShot_ = false;
};

}  // namespace game
