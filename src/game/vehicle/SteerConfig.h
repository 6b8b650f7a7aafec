#pragma once

#include "engine/math/AnimationCurve.h"

namespace game {

struct SteerConfig {
    float MaxSteerAngle = 25.0f;
    bool EnableSteerLimit = true;
    // Steer factor sampled with speed in m/s. The default curves steer.
    engine::AnimationCurve SteerLimitCurve{{{0, 1}, {10, 0.4f}, {40, 0.1f}}};
    // Steer rate (degrees per second) sampled with the angle between the
    // wheels and the direction of travel, while turning towards it and away.
    engine::AnimationCurve SteerChangeSpeedToVelocity{{{0, 120}, {90, 120}}};
    engine::AnimationCurve SteerChangeSpeedFromVelocity{{{0, 80}, {90, 80}}};
    float MaxVelocityAngleForHelp = 120.0f;
    float MinSpeedForHelp = 1.5f;
    float HelpDriftIntensity = 0.8f;
    // Yaw help sampled with the yaw rate, and with the yaw rate in drift direction; none by
    // default.
    engine::AnimationCurve HandBrakeAngularHelpCurve{{{-3, 0}, {3, 0}}};
    engine::AnimationCurve DriftResistanceCurve{{{-3, 0}, {3, 0}}};
    float MaxSpeedForMaxAngularHelp = 20.0f;
    // 0 is off.
    float DriftLimitAngle = 0.0f;
    // 0 is off, otherwise the strength.
    float ABS = 0.0f;
    float TCS = 0.0f;
};

}  // namespace game
