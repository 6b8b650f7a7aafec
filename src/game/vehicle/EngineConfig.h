#pragma once

#include "engine/math/AnimationCurve.h"

namespace game {

struct EngineConfig {
    float MaxMotorTorque = 150.0f;
    // Torque factor sampled with rpm / 1000. Every default here drives: a vehicle whose tuning
    // file is missing or damaged still gets going.
    engine::AnimationCurve MotorTorqueFromRpmCurve{
        {{0, 0.6f}, {2.5f, 0.85f}, {4.5f, 1.0f}, {7, 0.85f}}};
    float MaxRPM = 7000.0f;
    float MinRPM = 700.0f;
    float RPMEngineToRPMWheelsFast = 15.0f;
    float RPMEngineToRPMWheelsSlow = 4.0f;
    // m/s; 0 is none. Torque fades from half this speed to zero at it.
    float SpeedLimit = 0.0f;
    float CutOffRPM = 6800.0f;
    float TargetCutOffRPM = 6400.0f;
    float CutOffTime = 0.1f;
    bool EnableTurbo = false;
    float TurboIncreaseSpeed = 3.0f;
    float TurboDecreaseSpeed = 10.0f;
    float TurboAdditionalTorque = 0.2f;
    bool EnableBoost = false;
    float BoostAmount = 2.0f;
    float BoostAdditionalPower = 1.0f;
    float ProbabilityBackfire = 0.2f;
    float RPMToNextGear = 6500.0f;
    float RPMToPrevGearDiff = 500.0f;
};

}  // namespace game
