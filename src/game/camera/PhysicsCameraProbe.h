#pragma once

#include "engine/vcam/CameraObstacleProbe.h"

namespace game {

// Camera obstacles from the physics world: fixed colliders only. Triggers
// never block a camera, and neither do moving bodies (vehicles, props, the
// rider), which would make the view jump whenever they pass.
class PhysicsCameraProbe : public engine::CameraObstacleProbe {
public:
    std::optional<float> Cast(engine::Vector3 origin, engine::Vector3 direction, float radius,
                              float maxDistance, int32_t layerMask) const override;

private:
    std::optional<float> CastRay(engine::Vector3 origin, engine::Vector3 direction,
                                 float maxDistance, int32_t layerMask) const;
    std::optional<float> CastSphere(engine::Vector3 origin, engine::Vector3 direction, float radius,
                                    float maxDistance, int32_t layerMask) const;
};

}  // namespace game
