#pragma once

#include "engine/math/Vector.h"

#include <cstdint>
#include <optional>

namespace engine {

// The world as the cameras see it: how far a sphere can travel before it
// touches something that should block a camera. Kept apart from the physics
// module so that camera logic can be driven by any geometry (a physics world
// in the game, plain shapes in tests).
class CameraObstacleProbe {
public:
    virtual ~CameraObstacleProbe() = default;

    // The distance along the unit `direction` at which a sphere of `radius`
    // (zero: a ray) first touches a blocking surface within `maxDistance`;
    // empty when the way is clear.
    virtual std::optional<float> Cast(Vector3 origin, Vector3 direction, float radius,
                                      float maxDistance, int32_t layerMask) const = 0;
};

}  // namespace engine
