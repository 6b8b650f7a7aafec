#pragma once

#include "engine/anim/GroundRaycaster.h"

namespace game {

// Foot placement's ground: rays into the physics world, triggers ignored.
class PhysicsGroundRaycaster : public engine::GroundRaycaster {
public:
    std::optional<engine::GroundHit> Raycast(const engine::Ray& ray, float maxDistance,
                                             int layerMask) const override;
};

}  // namespace game
