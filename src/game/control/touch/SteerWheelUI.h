#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/ui/PointerHandlers.h"

namespace game {

class CarControllerInput;

// The on-screen steering wheel: a finger on it turns it about its centre, up
// to `MaxSteerWheelAngle` either way, and its turn is the steering. Let go, it
// winds back at `SteerWheelToDefaultSpeed` towards the car's drift angle, so
// the bike straightens itself the way a released bar does.
class SteerWheelUI : public engine::Behaviour,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler {
public:
    // Degrees.
    float MaxSteerWheelAngle = 180.0f;
    // Degrees per second.
    float SteerWheelToDefaultSpeed = 360.0f;
    // The steering in [-1, 1].
    float HorizontalControl = 0.0f;
    engine::Ref<game::CarControllerInput> UserInput;
    float CurrentSteerAngle = 0.0f;
    bool WheelIsPressed = false;
    engine::Vector2 PrevTouchPos{0.0f};

    void Update() override;
    void OnDisable() override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

private:
    engine::Vector2 Centre() const;
    bool FingerPosition(engine::Vector2& position) const;
    float DriftSteer() const;
    void Turn(engine::Vector2 finger);

    int pointerId_ = 0;
};

}  // namespace game
