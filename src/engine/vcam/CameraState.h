#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/vcam/LensSettings.h"

namespace engine {

// A camera's pose and lens as one value, so that the brain can blend any two
// cameras alike.
struct CameraState {
    Vector3 position{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    LensSettings lens;

    // weight 0 gives `from`, 1 gives `to`; positions and lens blend linearly,
    // rotations along the shorter arc.
    static CameraState Blend(const CameraState& from, const CameraState& to, float weight);
};

}  // namespace engine
