#pragma once

#include "game/vehicle/IGroundEntity.h"

namespace game {

// A ground object of one surface kind throughout.
class ObjectGroundEntity : public IGroundEntity {
public:
    game::GroundType GroundType = game::GroundType::Default;

    std::shared_ptr<const GroundConfig> GetGroundConfig(engine::Vector3 position) const override;
};

}  // namespace game
