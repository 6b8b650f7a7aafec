#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// A trigger volume that may grant the AI drivers entering it a boost.
class AITrigger : public engine::Behaviour {
public:
    // 0..1: the chance that an entering driver boosts.
    float BoostProbability = 0.0f;

    bool Boost() const { return BoostProbability > 0.0f; }
};

}  // namespace game
