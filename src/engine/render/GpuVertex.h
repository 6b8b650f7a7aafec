#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

// One vertex as the GPU copies of meshes hold it, interleaved.
struct GpuVertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
    Color32 color;
};

}  // namespace engine
