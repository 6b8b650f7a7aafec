/*
 * Pause saves the time scale and the volume, zeroes both, switches off the vehicle inputs and
 * shows the panel; Resume undoes this from the saved values. The keys and OnDisable go through the
 * same pair, and paused_ makes a repeated call to either do nothing. Quit just raises its event
 * and leaves the pause as it is.
 */
#include "game/feedback/PauseMenu.h"

#include "game/control/CarControllerInput.h"
#include "game/feedback/ControlsScreen.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace game {

void PauseMenu::Pause() {
    // A second pass would save the zeroed time scale and volume, and Resume would then give back a
    // frozen, silent game.
    if (paused_) {
        return;
    }
    paused_ = true;
    timeScaleBefore_ = engine::Time::timeScale();
    volumeBefore_ = engine::AudioListener::volume();
    engine::Time::SetTimeScale(0.0f);
    engine::AudioListener::SetVolume(0.0f);
    HoldVehicleInputs();
    SetPanelShown(true);
    engine::Log::Info("Paused");
}

void PauseMenu::Resume() {
    if (!paused_) {
        return;
    }
    paused_ = false;
    if (Controls) {
        Controls->Close();
    }
    engine::Time::SetTimeScale(timeScaleBefore_);
    engine::AudioListener::SetVolume(volumeBefore_);
    ReleaseVehicleInputs();
    SetPanelShown(false);
    engine::Log::Info("Resumed at time scale {:g}", timeScaleBefore_);
}

void PauseMenu::Toggle() {
    if (paused_) {
        Resume();
    } else {
        Pause();
    }
}

void PauseMenu::Quit() {
    engine::Log::Info("Quit from the pause menu");
    OnQuit.Invoke();
}

void PauseMenu::Update() {
    if (Controls && Controls->HoldsKeys()) {
        return;
    }
    if (engine::Input::GetKeyDown(Key) || engine::Input::GetKeyDown(GamepadKey)) {
        Toggle();
    }
}

void PauseMenu::OnDisable() {
    engine::Behaviour::OnDisable();
    Resume();
}

void PauseMenu::SetPanelShown(bool shown) {
    if (!Panel) {
        engine::Log::Warning("PauseMenu on {}: no panel to show", gameObject()->name());
        return;
    }
    Panel->SetActive(shown);
}

void PauseMenu::HoldVehicleInputs() {
    heldInputs_.clear();
    for (CarControllerInput* input : FindObjectsOfType<CarControllerInput>()) {
        // Only inputs found enabled are remembered, so one that was off before the pause stays off
        // after it.
        if (input->enabled()) {
            input->SetEnabled(false);
            heldInputs_.emplace_back(input);
        }
    }
}

void PauseMenu::ReleaseVehicleInputs() {
    for (const engine::Ref<CarControllerInput>& input : heldInputs_) {
        // An input may be destroyed during the pause, so each reference is tested before use.
        if (input) {
            input->SetEnabled(true);
        }
    }
    heldInputs_.clear();
}

}  // namespace game
