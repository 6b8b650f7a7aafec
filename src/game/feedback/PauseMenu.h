#pragma once

#include "game/feedback/ControlsTable.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class CarControllerInput;
class ControlsScreen;

// Pauses the ride and shows the pause panel; the pause key (or the panel's
// resume button) goes back to the game at the time scale it had. While paused
// the clocks stand still, the world is silent and the vehicle input is switched
// off, so no key acts behind the panel. The quit button raises OnQuit; the
// scene decides what quitting means.
class PauseMenu : public engine::Behaviour {
public:
    engine::KeyCode Key = ControlsTable::kPauseKey;
    engine::KeyCode GamepadKey = ControlsTable::kPauseGamepadKey;
    engine::Ref<engine::GameObject> Panel;
    // The controls screen the panel opens; while it is up the pause key is its own.
    engine::Ref<ControlsScreen> Controls;
    engine::Event<> OnQuit;

    bool IsPaused() const { return paused_; }

    void Pause();
    void Resume();
    void Toggle();
    void Quit();

    void Update() override;
    // A menu that goes away while paused gives the time and the sound back,
    // so the next scene does not start frozen.
    void OnDisable() override;

private:
    void SetPanelShown(bool shown);
    void HoldVehicleInputs();
    void ReleaseVehicleInputs();

    bool paused_ = false;
    float timeScaleBefore_ = 1.0f;
    float volumeBefore_ = 1.0f;
    std::vector<engine::Ref<CarControllerInput>> heldInputs_;
};

}  // namespace game
