#pragma once

#include "game/lights/CarLightType.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"

#include <vector>

namespace game {

class CarController;
class LightObject;

// A vehicle's lamps by group: brake lamps follow the brake, reverse lamps the
// reverse gear, the headlights toggle, the turn signals and hazard lights
// blink. Every command also reaches a chained lighting (a towed trailer's).
class CarLighting : public engine::Behaviour {
public:
    // How a player's lamps rank in the renderer's light budget: above the
    // city's lights, the headlight first.
    static constexpr float kPlayerHeadlightImportance = 2.0f;
    static constexpr float kPlayerLampImportance = 1.0f;

    // Half period of the turn-signal blink (s).
    float TurnsSwitchHalfRepeatTime = 0.5f;
    std::vector<engine::Ref<LightObject>> MainLights;
    std::vector<engine::Ref<LightObject>> LeftTurnLights;
    std::vector<engine::Ref<LightObject>> RightTurnLights;
    std::vector<engine::Ref<LightObject>> BrakeLights;
    std::vector<engine::Ref<LightObject>> ReverseLights;
    bool InBrake = false;
    bool MainLightsIsOn = false;
    // Headlights switched on before the first frame (a dusk scene's vehicles).
    bool MainLightsOnStart = false;
    TurnsStates CurrentTurnsState = TurnsStates::Off;
    // Raised after each light group changes.
    engine::Event<CarLightType, bool> OnSetActiveLight;

    CarController* Car() const { return car_.get(); }
    void SetCar(CarController* car);
    CarLighting* AdditionalLighting() const { return additionalLighting_.get(); }
    void SetAdditionalLighting(CarLighting* lighting) { additionalLighting_ = lighting; }
    // The lamps of the running blink.
    const std::vector<engine::Ref<LightObject>>& ActiveTurns() const { return activeTurns_; }

    void SetActiveMainLights(bool value);
    void SetActiveBrake(bool value);
    void SetActiveReverse(bool value);
    void SwitchMainLights();
    void TurnsEnable(TurnsStates state);
    void TurnsDisable();
    void SetLights(CarLightType type, bool value);
    void SwithOffAllLights();
    void OnChangeGear(int gear);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // This lighting and each one down the chain, once each (a chain that
    // loops back is cut where it returns).
    template <typename Action>
    void ForEachInChain(Action action);
    void SetGroup(std::vector<engine::Ref<LightObject>> CarLighting::*group, CarLightType type,
                  bool value);
    void CollectLamps();
    void RankLampsInLightBudget();
    engine::Sequence Blink(TurnsStates state);

    engine::Ref<CarController> car_;
    engine::EventHandle gearHandle_;
    engine::Ref<CarLighting> additionalLighting_;
    std::vector<engine::Ref<LightObject>> activeTurns_;
    engine::SequenceHandle turnsCoroutine_;
    bool rankedAsPlayer_ = false;
    bool ranked_ = false;
};

}  // namespace game
