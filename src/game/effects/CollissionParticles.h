#pragma once

#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

namespace game {

// A collision effect for contacts with objects on some layers, at contact
// speeds (m/s along the contact normal) from the minimum up to the maximum.
struct CollissionParticles {
    engine::Ref<engine::ParticleSystem> Particles;
    // Layer mask of the objects hit.
    int CollisionLayer = ~0;
    float MinMagnitudeCollision = 0.0f;
    float MaxMagnitudeCollision = 1000.0f;
};

}  // namespace game
