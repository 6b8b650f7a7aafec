#pragma once

#include "engine/math/AnimationCurve.h"

namespace game {

struct SteerConfig {
    float MaxSteerAngle = 25.0f;
    bool EnableSteerLimit = true;
    // Steer factor sampled with speed in m/s.
    engine::AnimationCurve SteerLimitCurve;
    // Steer rate (degrees per second) sampled with the angle between the
    // wheels and the direction of travel, while turning towards it and away.
    engine::AnimationCurve SteerChangeSpeedToVelocity;
    engine::AnimationCurve SteerChangeSpeedFromVelocity;
    float MaxVelocityAngleForHelp = 120.0f;
    float MinSpeedForHelp = 1.5f;
    float HelpDriftIntensity = 0.8f;
    // Yaw help sampled with the yaw rate, and with the yaw rate in drift direction.
    engine::AnimationCurve HandBrakeAngularHelpCurve;
    engine::AnimationCurve DriftResistanceCurve;
    float MaxSpeedForMaxAngularHelp = 20.0f;
    // 0 is off.
    float DriftLimitAngle = 0.0f;
    // 0 is off, otherwise the strength.
    float ABS = 0.0f;
    float TCS = 0.0f;
};

}  // namespace game
