#pragma once

#include "game/vehicle/GroundConfig.h"

#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"

#include <memory>

namespace game {

// A ground object that tells which surface lies at a point of it.
class IGroundEntity : public engine::Behaviour {
public:
    virtual std::shared_ptr<const GroundConfig> GetGroundConfig(engine::Vector3 position) const = 0;
};

}  // namespace game
