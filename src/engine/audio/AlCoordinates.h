#pragma once

#include "engine/math/Vector.h"

namespace engine {

// Our world is left-handed with +z forward; OpenAL's is right-handed with its
// listener looking down -z. Mirroring z maps one onto the other and keeps +x
// on the right.
class AlCoordinates {
public:
    static Vector3 FromWorld(Vector3 world) { return {world.x, world.y, -world.z}; }
};

}  // namespace engine
