#pragma once

#include "game/ai/BaseAIConfigAsset.h"

namespace game {

// The drift driver's own tuning. Distances in metres, times in seconds.
struct DriftAIConfig {
    float ObstacleHitDistance = 15.0f;
    float HitPointHeight = 0.5f;
    float HitDellayTime = 0.5f;
};

class DriftAIConfigAsset : public BaseAIConfigAsset {
public:
    DriftAIConfig DriftConfig;
};

}  // namespace game
