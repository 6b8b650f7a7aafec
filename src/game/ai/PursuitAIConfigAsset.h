#pragma once

#include "game/ai/BaseAIConfigAsset.h"

#include <cstdint>

namespace game {

// Kept with the pursuit asset for the level designer; the driver reads none of it.
struct PursuitAIConfig {
    int32_t ObstacleHitMask = (1 << 0) | (1 << 8) | (1 << 10) | (1 << 11) | (1 << 12) | (1 << 13) |
                              (1 << 15) | (1 << 17);
    float HitPointHeight = 0.5f;
    float VisibilityArea = 150.0f;
    float VisibilityAreaIgnoreObstacle = 30.0f;
    float HitDellayTime = 5.0f;
};

class PursuitAIConfigAsset : public BaseAIConfigAsset {
public:
    PursuitAIConfig PursuitConfig;
};

}  // namespace game
