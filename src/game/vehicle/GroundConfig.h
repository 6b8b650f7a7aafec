#pragma once

#include "game/vehicle/GroundType.h"

#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

#include <string>

namespace game {

// What one surface kind means for the wheels on it: its effects and flags.
struct GroundConfig {
    std::string Caption;
    game::GroundType GroundType = game::GroundType::Default;
    // Emitted from a wheel that rolls without slipping, and from one that slips.
    engine::Ref<engine::ParticleSystem> IdleParticles;
    engine::Ref<engine::ParticleSystem> SlipParticles;
    bool TemperatureDependent = false;
    bool SpeedDependent = false;
    float WheelStiffness = 1.0f;
};

}  // namespace game
