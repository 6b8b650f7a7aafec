#pragma once

namespace game {

// What the motorcycle measured this physics step, handed to the wheelie step.
struct WheelieStepInputs {
    float dt = 0.02f;
    // m/s.
    float speed = 0.0f;
    bool engineOn = true;
    int currentGear = 1;
    // The car's multiplier of the lift force.
    float forceMultiplier = 1.0f;
    // The rear tyre's grip factor and the centre-of-mass factors (0..1).
    float grip = 1.0f;
    float hC = 0.0f;
    float lC = 0.0f;
    // The player's brake key is held.
    bool brakeKey = false;
    float steerAngle = 0.0f;
    bool inCutOff = false;
};

// The ray cast down from under the raised front.
struct FrontGroundRay {
    bool hit = false;
    float distance = 0.0f;
};

}  // namespace game
