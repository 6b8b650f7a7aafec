#pragma once

#include "game/ai/BaseAIConfig.h"

namespace game {

// The AI tuning asset; the driver assets derive from it and add their own record.
class BaseAIConfigAsset {
public:
    virtual ~BaseAIConfigAsset() = default;

    BaseAIConfig AIConfig;
};

}  // namespace game
