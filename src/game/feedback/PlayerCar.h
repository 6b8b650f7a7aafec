#pragma once

namespace game {

class CarController;

// The car the player drives now, through the single player object, so that
// what shows the ride follows the player into the next car at once.
class PlayerCar {
public:
    // Null while there is no player object or it is bound to no car.
    static CarController* Current();
};

}  // namespace game
