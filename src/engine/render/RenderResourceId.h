#pragma once

#include <cstdint>

namespace engine {

// A process-wide unique id for meshes and textures, so that the GPU copies can
// be found and released without the resources knowing about the GPU.
uint64_t NextRenderResourceId();

}  // namespace engine
