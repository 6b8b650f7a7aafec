#pragma once

#include "game/vehicle/ICarControl.h"

#include "engine/core/Behaviour.h"

namespace game {

// Drives a car straight from the keys (and so from an input script): W or Up
// throttle, S or Down brake and reverse, A/D or Left/Right steer, Space hand
// brake, Left Shift boost. The player's full input takes over from it later.
class KeyCarControl : public engine::Behaviour, public ICarControl {
public:
    float Acceleration() const override { return acceleration_; }
    float BrakeReverse() const override { return brakeReverse_; }
    float Horizontal() const override { return horizontal_; }
    bool HandBrake() const override { return handBrake_; }
    bool Boost() const override { return boost_; }

    void Update() override;

private:
    float acceleration_ = 0.0f;
    float brakeReverse_ = 0.0f;
    float horizontal_ = 0.0f;
    bool handBrake_ = false;
    bool boost_ = false;
};

}  // namespace game
