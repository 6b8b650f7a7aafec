#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class CarController;
class GameController;
class VehicleController;

// Base of the components that follow the player from vehicle to vehicle (the
// vehicle input, the player object itself): each is bound to one vehicle at a
// time and stays switched off while it is bound to none.
class InitializePlayer : public engine::Behaviour {
public:
    // Bound before the first frame when the template names a vehicle.
    engine::Ref<VehicleController> TargetVehicle;

    VehicleController* Vehicle() const { return vehicle_.get(); }
    // The bound vehicle when it has a drivetrain.
    CarController* Car() const { return car_.get(); }
    bool IsInitialized() const { return vehicle_.get() != nullptr; }
    // The scene's vehicle-scene controller, if it has one.
    game::GameController* GameController() const;

    // Unbinds first when bound; activates this object. A missing vehicle is
    // logged and leaves the component unbound. Returns whether it is bound.
    virtual bool Initialize(VehicleController* vehicle);
    // Forgets the vehicle and switches this object off.
    virtual void Uninitialize();

    void Start() override;

private:
    engine::Ref<VehicleController> vehicle_;
    engine::Ref<CarController> car_;
};

}  // namespace game
