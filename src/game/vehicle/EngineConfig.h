#pragma once

#include "engine/math/AnimationCurve.h"

namespace game {

// The engine of a vehicle, filled on its template or from data.
struct EngineConfig {
    // Total engine torque (N·m); changes at run time (copied from the vehicle's
    // torque setting every physics step).
    float MaxMotorTorque = 150.0f;
    // Torque factor sampled with rpm / 1000. Every default here drives: a vehicle whose tuning
    // file is missing or damaged still gets going.
    engine::AnimationCurve MotorTorqueFromRpmCurve{
        {{0, 0.6f}, {2.5f, 0.85f}, {4.5f, 1.0f}, {7, 0.85f}}};
    // Highest and idle engine speeds (rpm).
    float MaxRPM = 7000.0f;
    float MinRPM = 700.0f;
    // Rates (1/s) at which the engine's rpm follows the wheels': revving up
    // under throttle, and otherwise.
    float RPMEngineToRPMWheelsFast = 15.0f;
    float RPMEngineToRPMWheelsSlow = 4.0f;
    // m/s; 0 is none. Torque fades from half this speed to zero at it.
    float SpeedLimit = 0.0f;
    // The rev limiter: threshold and the rpm it drops to (rpm), and how long it cuts (s).
    float CutOffRPM = 6800.0f;
    float TargetCutOffRPM = 6400.0f;
    float CutOffTime = 0.1f;
    bool EnableTurbo = false;
    // Rates (1/s) at which the turbo's pressure builds (times the rpm's share of
    // the limiter) and falls.
    float TurboIncreaseSpeed = 3.0f;
    float TurboDecreaseSpeed = 10.0f;
    // Extra torque share at full turbo.
    float TurboAdditionalTorque = 0.2f;
    bool EnableBoost = false;
    // Boost seconds available, and the extra torque share while boosting.
    float BoostAmount = 2.0f;
    float BoostAdditionalPower = 1.0f;
    // Chance (0..1) of a backfire per shift or limiter hit.
    float ProbabilityBackfire = 0.2f;
    // Automatic upshift (rpm), and how far below it (rpm) the downshift comes.
    float RPMToNextGear = 6500.0f;
    float RPMToPrevGearDiff = 500.0f;
};

}  // namespace game
