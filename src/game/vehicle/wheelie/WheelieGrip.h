#pragma once

namespace game {

// The rear tyre as the wheelie sees it.
struct RearWheelContact {
    bool hasCollider = true;
    bool grounded = true;
    float forwardSlip = 0.0f;
    float sidewaysSlip = 0.0f;
    float suspensionDistance = 0.2f;
    float radius = 0.3f;
    // The contact point's height in the wheel object's local space.
    float contactLocalY = 0.0f;
    float rpm = 0.0f;
};

// How well the rear tyre can carry a lift: slip, suspension load, wheel spin and
// a fine shake while it slides.
class WheelieGrip {
public:
    static float Factor(const RearWheelContact& rear, float speed, float gameTime);

private:
    static float SuspensionFactor(const RearWheelContact& rear);
    static float ShakeFactor(const RearWheelContact& rear, float gameTime);
};

}  // namespace game
