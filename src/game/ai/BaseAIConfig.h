#pragma once

namespace game {

// The tuning every AI driver shares. Speeds in metres per second, distances in metres.
struct BaseAIConfig {
    float MaxSpeed = 80.0f;
    float MinSpeed = 6.0f;
    // Steering gain over the angle to the aim point.
    float SetSteerAngleMultiplayer = 2.0f;
    // Metres from the progress point to the steering target.
    float OffsetToTargetPoint = 5.0f;
    // Extra target distance in metres per m/s of speed.
    float SpeedFactorToTargetPoint = 0.5f;
    // Metres to the turn-prediction point.
    float OffsetTurnPrediction = 11.0f;
    // Extra prediction distance in metres per m/s of speed.
    float SpeedFactorToTurnPrediction = 0.6f;
    // Degrees of turn that bring the desired speed down to its low end.
    float LookAngleSppedFactor = 30.0f;
    // Seconds stuck before reversing.
    float ReverseWaitTime = 2.0f;
    // Seconds of reversing.
    float ReverseTime = 2.0f;
    // Seconds: stuck again sooner than this after a reverse resets the car.
    float BetweenReverseTimeForReset = 6.0f;
};

}  // namespace game
