#pragma once

#include "engine/math/Vector.h"

#include <cstdint>
#include <vector>

namespace engine {

// The shape a collider describes, in the collider object's local space before
// its scale. Each collider kind fills the fields of its own kind; the physics
// module turns the description into the simulation's shape.
struct ColliderGeometry {
    enum class Kind { Box, Sphere, Capsule, Mesh, Heightfield };

    Kind kind = Kind::Box;
    Vector3 center{0.0f};
    // Box: full edge lengths.
    Vector3 size{1.0f};
    // Sphere and capsule.
    float radius = 0.5f;
    // Capsule: total length including both caps, along `direction` (0 x, 1 y, 2 z).
    float height = 2.0f;
    int direction = 1;
    // Mesh: triangles as index triples into `vertices`.
    const std::vector<Vector3>* vertices = nullptr;
    const std::vector<int32_t>* indices = nullptr;
    // Heightfield: `heights` has samplesX * samplesZ values, row by row along x,
    // spanning `size.x` by `size.z` from the object's origin.
    const std::vector<float>* heights = nullptr;
    int samplesX = 0;
    int samplesZ = 0;
};

}  // namespace engine
