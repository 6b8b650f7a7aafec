#pragma once

namespace game {

class CarController;

// What a car couples to: a trailer is told which car pulls it (null when uncoupled).
class ITrailer {
public:
    virtual ~ITrailer() = default;

    virtual void ConnectVehicle(CarController* car) = 0;
};

}  // namespace game
