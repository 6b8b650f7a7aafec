#pragma once

#include "engine/math/Vector.h"

namespace game {

struct VectorExtentions {
    // The vector flattened onto the ground plane.
    static engine::Vector3 ZeroHeight(engine::Vector3 v) { return {v.x, 0.0f, v.z}; }
};

}  // namespace game
