/*
 * Keeps a component's vehicle binding and its object's active state together: binding switches the
 * object on, unbinding switches it off. Start applies the preset vehicle only when nothing has
 * bound the component before it.
 */
#include "game/control/InitializePlayer.h"

#include "game/control/GameController.h"
#include "game/vehicle/CarController.h"

#include "engine/core/Log.h"

namespace game {

game::GameController* InitializePlayer::GameController() const {
    return game::GameController::Instance();
}

bool InitializePlayer::Initialize(VehicleController* vehicle) {
    if (IsInitialized()) {
        Uninitialize();
    }
    gameObject()->SetActive(true);
    vehicle_ = vehicle;
    // The cast gives null for a vehicle that is not a CarController, so Car() can be null while
    // Vehicle() is set.
    car_ = dynamic_cast<CarController*>(vehicle);
    if (!vehicle) {
        engine::Log::Error("Error initialize player: Car is null");
    }
    return IsInitialized();
}

void InitializePlayer::Uninitialize() {
    vehicle_ = nullptr;
    car_ = nullptr;
    gameObject()->SetActive(false);
}

void InitializePlayer::Start() {
    engine::Behaviour::Start();
    if (IsInitialized()) {
        return;
    }
    if (TargetVehicle) {
        Initialize(TargetVehicle.get());
        return;
    }
    gameObject()->SetActive(false);
}

}  // namespace game
