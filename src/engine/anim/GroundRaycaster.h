#pragma once

#include "engine/math/Ray.h"
#include "engine/math/Vector.h"

#include <optional>

namespace engine {

struct GroundHit {
    Vector3 point{0.0f};
    Vector3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;
};

// The ray query foot placement needs from the world. The physics world
// provides it; tests and tools may give their own ground.
class GroundRaycaster {
public:
    virtual ~GroundRaycaster() = default;
    // The nearest hit along `ray` within `maxDistance` on the layers of `layerMask`.
    virtual std::optional<GroundHit> Raycast(const Ray& ray, float maxDistance,
                                             int layerMask) const = 0;
};

}  // namespace engine
