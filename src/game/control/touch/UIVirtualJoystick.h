#pragma once

#include "game/control/touch/TouchStick.h"

namespace game {

class Intermediary;
class SprintJump;
struct WheelieSetup;

// The thumb stick of the walking character, which while riding a motorcycle
// also steers, leans the rider and pops a wheelie by a gesture: push the stick
// up with the front wheel down, then pull it down after more than half a
// second. On foot it walks in eight directions (each axis −1, 0 or 1).
// The floating zone (`RectTransformClickHandler`) places it under the thumb
// and hands it the pointer.
class UIVirtualJoystick : public TouchStick {
public:
    // On foot, an axis pushed no further than this reads 0.
    static constexpr float kStepThreshold = 0.3f;
    // The gesture: pushed up beyond and pulled down beyond these (|Y|).
    static constexpr float kGestureThreshold = 0.5f;
    // The pull-down counts only this long after the push-up (seconds).
    static constexpr float kGestureDelay = 0.5f;
    // The front counts as down below this Map.
    static constexpr float kFrontDownMap = 0.05f;
    // The stick stops lifting once the wheelie passes this angle (degrees).
    static constexpr float kLiftEndAngle = 30.0f;

    engine::Ref<game::Intermediary> Intermediary;
    engine::Ref<game::SprintJump> SprintJump;
    // Written by the mediator, not used.
    float forceMultiplier = 0.0f;
    float inputY = 0.0f;
    bool Mobile = false;
    // Negated vertical value (positive = pulled down).
    float Y = 0.0f;
    bool On = false;
    bool Off = false;
    float RealWheelie = 0.0f;
    float TempoWheelie = 0.0f;

    void Start() override;
    void Update() override;

    bool Riding() const;

protected:
    void Press(engine::PointerEventData& data) override;
    void Drag(engine::PointerEventData& data) override;
    void Release() override;

private:
    WheelieSetup* Record() const;
    bool RidingMotorcycle() const;
    void StickWheelie(WheelieSetup& wheelie, float dt);
    static float Step(float value);
};

}  // namespace game
