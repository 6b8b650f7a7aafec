#pragma once

#include "game/vehicle/BikeTestRig.h"

#include "engine/input/KeyCode.h"

#include <string>

namespace game {
class CarControllerInput;
class PlayerController;
class VehicleController;
}  // namespace game

namespace control_tests {

// A vehicle world (cars and motorcycles) in which the player-controller template exists: a player
// object with the vehicle input on a child, as the content template builds it.
class ControlTestRig : public vehicle_tests::BikeTestRig {
public:
    ControlTestRig();
    ~ControlTestRig();

    // A vehicle input on its own object, bound to the vehicle.
    game::CarControllerInput* AddBoundInput(game::VehicleController& vehicle);
    // A parked car with its engine off and no control source of its own.
    game::CarController* AddParkedCar(std::string name, float x);

    static void Press(engine::KeyCode key);
    static void Release(engine::KeyCode key);
    static game::CarControllerInput* InputOf(game::PlayerController& player);

private:
    std::string previousTemplateName_;
};

}  // namespace control_tests
