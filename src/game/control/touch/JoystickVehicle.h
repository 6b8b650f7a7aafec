#pragma once

#include "game/control/touch/TouchStick.h"

namespace game {

// A steering-only stick for vehicles: its horizontal value is the steering
// target while it is held, and letting go centres the steering.
class JoystickVehicle : public TouchStick {
public:
    // Written by the mediator, not used.
    float forceMultiplier = 0.0f;

protected:
    engine::Vector2 KeepAxes(engine::Vector2 value) const override { return {value.x, 0.0f}; }
    void Press(engine::PointerEventData& data) override;
    void Drag(engine::PointerEventData& data) override;
    void Release() override;
};

}  // namespace game
