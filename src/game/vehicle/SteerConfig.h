#pragma once

#include "engine/math/AnimationCurve.h"

namespace game {

// Steering and driving aids of a vehicle, filled on its template or from data.
struct SteerConfig {
    // Full-lock steer angle (degrees); changes at run time (a motorcycle
    // re-scales it during a wheelie).
    float MaxSteerAngle = 25.0f;
    bool EnableSteerLimit = true;
    // Steer factor sampled with speed in m/s. The default curves steer.
    engine::AnimationCurve SteerLimitCurve{{{0, 1}, {10, 0.4f}, {40, 0.1f}}};
    // Steer rate (degrees per second) sampled with the angle between the
    // wheels and the direction of travel, while turning towards it and away.
    engine::AnimationCurve SteerChangeSpeedToVelocity{{{0, 120}, {90, 120}}};
    engine::AnimationCurve SteerChangeSpeedFromVelocity{{{0, 80}, {90, 80}}};
    // Drift help only below this drift angle (degrees) and above this speed (m/s).
    float MaxVelocityAngleForHelp = 120.0f;
    float MinSpeedForHelp = 1.5f;
    // Counter-steer (degrees) per degree of drift.
    float HelpDriftIntensity = 0.8f;
    // Yaw help sampled with the yaw rate, and with the yaw rate in drift direction; none by
    // default.
    engine::AnimationCurve HandBrakeAngularHelpCurve{{{-3, 0}, {3, 0}}};
    engine::AnimationCurve DriftResistanceCurve{{{-3, 0}, {3, 0}}};
    // Speed (m/s) at which the yaw help is full.
    float MaxSpeedForMaxAngularHelp = 20.0f;
    // Drift angle (degrees) past which the yaw is held back; 0 is off.
    float DriftLimitAngle = 0.0f;
    // Anti-lock brakes and traction control: 0 is off, otherwise the strength.
    float ABS = 0.0f;
    float TCS = 0.0f;
};

}  // namespace game
