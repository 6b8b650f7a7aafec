#pragma once

#include "game/control/ControlTestRig.h"

#include "engine/input/KeyCode.h"

#include <vector>

namespace game {
class CarController;
class GameController;
}  // namespace game

namespace engine {
class GameObject;
}

namespace feedback_tests {

// A vehicle scene as the player meets it: parked cars, the vehicle-scene
// controller and the player object bound to the first car, settled on the ground.
class RideSceneRig {
public:
    static constexpr float kSettleSeconds = 1.5f;

    explicit RideSceneRig(int carCount = 2);

    control_tests::ControlTestRig& rig() { return rig_; }
    game::CarController* car(int index) const { return cars_[static_cast<size_t>(index)]; }
    game::GameController* controller() const { return controller_; }

    // An object of the interface with nothing on it yet.
    static engine::GameObject* Element(const char* name);

    // Presses and lets go of a key, one frame each.
    void Tap(engine::KeyCode key);
    void Frames(int count) { rig_.Steps(count); }

private:
    control_tests::ControlTestRig rig_;
    std::vector<game::CarController*> cars_;
    game::GameController* controller_ = nullptr;
};

}  // namespace feedback_tests
