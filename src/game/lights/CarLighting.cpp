/*
 * Sorts the child lamps into groups and switches them group by group. Brake lamps follow a check
 * in Update, reverse lamps follow the car's gear event, and the turn signals run as a blinking
 * sequence. Switching goes through ForEachInChain, so linked lightings act along with this one,
 * each with its own lamps and its own OnSetActiveLight event. Awake fills the groups, so a switch
 * before it finds no collected lamps.
 */
#include "game/lights/CarLighting.h"

#include "game/lights/LightObject.h"
#include "game/vehicle/CarController.h"

#include "engine/core/GameObject.h"
#include "engine/render/Light.h"

#include <algorithm>

namespace game {

namespace {

// A blink shorter than this would switch the lamps every frame or never wait.
constexpr float kShortestBlinkHalf = 0.02f;

void SwitchAll(const std::vector<engine::Ref<LightObject>>& lamps, bool value) {
    for (const auto& lamp : lamps) {
        if (lamp) {
            lamp->Switch(value, false, false);
        }
    }
}

}  // namespace

// Runs the action on this lighting first, then on those linked behind it. Links may form a loop,
// such as A to B to A, so the walk ends at the first lighting it has already visited.
template <typename Action>
void CarLighting::ForEachInChain(Action action) {
    std::vector<const CarLighting*> visited;
    for (CarLighting* lighting = this; lighting; lighting = lighting->additionalLighting_.get()) {
        if (std::find(visited.begin(), visited.end(), lighting) != visited.end()) {
            return;
        }
        visited.push_back(lighting);
        action(*lighting);
    }
}

void CarLighting::Awake() {
    engine::Behaviour::Awake();
    CollectLamps();
    SetCar(GetComponent<CarController>());
}

void CarLighting::Start() {
    engine::Behaviour::Start();
    if (MainLightsOnStart && !MainLightsIsOn) {
        SwitchMainLights();
    }
}

void CarLighting::CollectLamps() {
    for (LightObject* lamp : GetComponentsInChildren<LightObject>(true)) {
        switch (lamp->CarLightType) {
            case CarLightType::Main:
                MainLights.push_back(lamp);
                break;
            case CarLightType::Brake:
                BrakeLights.push_back(lamp);
                break;
            case CarLightType::TurnLeft:
                LeftTurnLights.push_back(lamp);
                break;
            case CarLightType::TurnRight:
                RightTurnLights.push_back(lamp);
                break;
            case CarLightType::Reverse:
                ReverseLights.push_back(lamp);
                break;
            // Hazard blinking needs no group of its own, since Blink lights the left and right
            // groups together.
            case CarLightType::Alarm:
                break;
        }
    }
}

void CarLighting::SetCar(CarController* car) {
    // The handle belongs to the old car's event, so it must be removed before car_ changes. The
    // reverse lamps go out here because no gear event from that car will arrive to do it.
    if (car_) {
        car_->OnChangeGearAction.Remove(gearHandle_);
        gearHandle_ = {};
        SetActiveReverse(false);
    }
    car_ = car;
    if (car) {
        gearHandle_ = car->OnChangeGearAction.Add([this](int gear) { OnChangeGear(gear); });
    }
}

void CarLighting::OnDestroy() {
    // The handler captures this, so leaving it on a car that outlives the lighting would call into
    // a destroyed object.
    if (car_) {
        car_->OnChangeGearAction.Remove(gearHandle_);
    }
    engine::Behaviour::OnDestroy();
}

void CarLighting::Update() {
    // The wheelie record holds the brake pedal as pressed; in a reverse gear
    // that pedal drives the vehicle backwards and is no brake.
    const bool braking =
        car_ && (car_->CurrentBrake() > 0.0f ||
                 (car_->Wheelie.CurrentBrake > 0.0f && car_->CurrentGear() >= 0));
    // In gear -1, a recorded pedal of 0.6 with CurrentBrake at 0 gives false. Acting on changes
    // alone keeps the lamps and listeners from being called every frame.
    if (braking != InBrake) {
        InBrake = braking;
        SetActiveBrake(braking);
    }
    RankLampsInLightBudget();
}

void CarLighting::RankLampsInLightBudget() {
    const bool player = car_ && car_->IsPlayerVehicle();
    // Importance depends on whether the player has this vehicle, so the lamps are walked again
    // when that changes. ranked_ forces the first pass, which rankedAsPlayer_ alone could not tell
    // from an unchanged state.
    if (ranked_ && player == rankedAsPlayer_) {
        return;
    }
    ranked_ = true;
    rankedAsPlayer_ = player;
    for (LightObject* lamp : GetComponentsInChildren<LightObject>(true)) {
        if (lamp->LightGO) {
            const bool headlight = lamp->CarLightType == CarLightType::Main;
            lamp->LightGO->importance =
                !player ? 0.0f : (headlight ? kPlayerHeadlightImportance : kPlayerLampImportance);
        }
    }
}

// The group is a pointer to member, so each lighting in the chain resolves it to its own list.
// Listeners are called after the lamps switch, and also when the group is empty.
void CarLighting::SetGroup(std::vector<engine::Ref<LightObject>> CarLighting::*group,
                           CarLightType type, bool value) {
    ForEachInChain([&](CarLighting& lighting) {
        SwitchAll(lighting.*group, value);
        lighting.OnSetActiveLight.Invoke(type, value);
    });
}

void CarLighting::SetActiveMainLights(bool value) {
    SetGroup(&CarLighting::MainLights, CarLightType::Main, value);
    // Kept true to the lamps, so the toggle after a switch-off turns them on.
    ForEachInChain([&](CarLighting& lighting) { lighting.MainLightsIsOn = value; });
}

void CarLighting::SetActiveBrake(bool value) {
    SetGroup(&CarLighting::BrakeLights, CarLightType::Brake, value);
}

void CarLighting::SetActiveReverse(bool value) {
    SetGroup(&CarLighting::ReverseLights, CarLightType::Reverse, value);
}

void CarLighting::SwitchMainLights() {
    // This lighting's own group decides: with no main lamps here, the linked lightings are not
    // toggled either.
    if (MainLights.empty()) {
        return;
    }
    // This one flag sets the new state for the whole chain, so linked lightings that differed fall
    // into step.
    MainLightsIsOn = !MainLightsIsOn;
    SetActiveMainLights(MainLightsIsOn);
}

// Works as a toggle: asking for Left while Left blinks gives Off, while asking for Right changes
// sides. Each lighting in the chain compares the request with its own state.
void CarLighting::TurnsEnable(TurnsStates state) {
    ForEachInChain([&](CarLighting& lighting) {
        // Must come first, while activeTurns_ still lists the old lamps. Blink clears that list,
        // and a lamp caught in its lit half would otherwise stay on.
        lighting.TurnsDisable();
        if (state == lighting.CurrentTurnsState) {
            if (state != TurnsStates::Off) {
                lighting.OnSetActiveLight.Invoke(LightTypeOf(state), false);
            }
            lighting.CurrentTurnsState = TurnsStates::Off;
        } else {
            lighting.CurrentTurnsState = state;
            lighting.turnsCoroutine_ = lighting.StartSequence(lighting.Blink(state));
        }
    });
}

void CarLighting::TurnsDisable() {
    turnsCoroutine_.Stop();
    SwitchAll(activeTurns_, false);
}

engine::Sequence CarLighting::Blink(TurnsStates state) {
    activeTurns_.clear();
    if (state == TurnsStates::Off) {
        co_return;
    }
    // Left passes just this test and Right just the next one; Alarm passes both and gets both
    // sides.
    if (state != TurnsStates::Right) {
        activeTurns_ = LeftTurnLights;
    }
    if (state != TurnsStates::Left) {
        activeTurns_.insert(activeTurns_.end(), RightTurnLights.begin(), RightTurnLights.end());
    }
    OnSetActiveLight.Invoke(LightTypeOf(state), true);
    // A full cycle lasts twice this: 0.4 gives 0.8 s, and a setting of 0 is raised to 0.02.
    const float half = std::max(TurnsSwitchHalfRepeatTime, kShortestBlinkHalf);
    // The loop has no exit of its own; TurnsDisable ends it by stopping the sequence.
    while (true) {
        SwitchAll(activeTurns_, true);
        co_await engine::Seconds(half);
        SwitchAll(activeTurns_, false);
        co_await engine::Seconds(half);
    }
}

void CarLighting::SetLights(CarLightType type, bool value) {
    switch (type) {
        case CarLightType::Main:
            SetActiveMainLights(value);
            break;
        case CarLightType::Brake:
            SetActiveBrake(value);
            break;
        case CarLightType::Reverse:
            SetActiveReverse(value);
            break;
        case CarLightType::TurnLeft:
        case CarLightType::TurnRight:
        case CarLightType::Alarm:
            // A false for any of the three signal types asks for Off, whichever signal is
            // blinking.
            TurnsEnable(value ? TurnsStateOf(type) : TurnsStates::Off);
            break;
    }
}

void CarLighting::SwithOffAllLights() {
    SetActiveMainLights(false);
    SetActiveBrake(false);
    SetActiveReverse(false);
    // A lighting whose signals are already off takes the equal branch in TurnsEnable and raises no
    // event.
    TurnsEnable(TurnsStates::Off);
}

void CarLighting::OnChangeGear(int gear) {
    SetActiveReverse(gear < 0);
}

}  // namespace game
