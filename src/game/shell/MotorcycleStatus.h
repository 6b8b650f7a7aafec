#pragma once

#include "engine/core/Behaviour.h"

#include <string>

namespace game {

// One entry of the garage's catalogue, on each showroom motorcycle and car: its index, price and
// owned state.
class MotorcycleStatus : public engine::Behaviour {
public:
    int ID = 0;
    float Preço = 0.0f;
    int Status = 0;
    // Unlocked by a rewarded advert in this run; such an unlock is not persisted.
    bool ADS = false;
    bool Sell = true;
    bool Car = false;
    bool CityBike = false;

    // ID followed by "-Car" for cars, "-Bike" for motorcycles.
    std::string StateKey() const;

    void Awake() override;
};

}  // namespace game
