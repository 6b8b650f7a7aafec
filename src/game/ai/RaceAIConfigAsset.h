#pragma once

#include "game/ai/BaseAIConfigAsset.h"

namespace game {

// The race driver's own tuning. Distances in metres, times in seconds.
struct RaceAIConfig {
    // 0..1: how little the car slows for a slower car ahead.
    float Aggressiveness = 0.5f;
    float ObstacleHitDistance = 15.0f;
    float HitPointHeight = 0.5f;
    // Swerve rate, metres per second at full rate.
    float ChangeHorizontalOffsetSpeed = 3.0f;
    // Sideways distance of the front ray origins beyond the car's half width.
    float OffsetForMainHitPoints = 0.7f;
    // Inward angle factor of the front rays.
    float OffsetForMainHitDirections = 0.8f;
    // Sideways distance of the rear side ray origins beyond the half width.
    float OffsetForAdditionalHitPoints = 1.2f;
    float MainHitDellayTime = 0.4f;
    float AdditionalHitDellayTime = 0.6f;
};

class RaceAIConfigAsset : public BaseAIConfigAsset {
public:
    RaceAIConfig RaceConfig;
};

}  // namespace game
