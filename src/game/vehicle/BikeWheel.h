#pragma once

#include "game/vehicle/Wheel.h"

namespace game {

// A motorcycle wheel: its model only spins; the fork and handlebar do the steering.
class BikeWheel : public Wheel {
public:
    engine::Vector3 StartLocalPos() const { return startLocalPos_; }

    void Start() override;

protected:
    void UpdateView() override;

private:
    engine::Vector3 startLocalPos_{0.0f};
};

}  // namespace game
