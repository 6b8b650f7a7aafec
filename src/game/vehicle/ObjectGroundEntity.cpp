/*
 * Ignores the position and resolves its one surface kind through GroundDetection on each query.
 */
#include "game/vehicle/ObjectGroundEntity.h"

#include "game/vehicle/GroundDetection.h"

namespace game {

std::shared_ptr<const GroundConfig> ObjectGroundEntity::GetGroundConfig(engine::Vector3) const {
    return GroundDetection::GetGroundConfig(GroundType);
}

}  // namespace game
