/*
 * Builds surface programs on demand and keeps them by feature mask, one source pair serving all
 * masks.
 */
#include "engine/render/SurfacePrograms.h"

#include "engine/render/ShaderSources.h"
#include "engine/render/SurfaceFeatures.h"

namespace engine {

SurfaceProgram::SurfaceProgram(uint32_t features)
    : program("surface", shader_sources::kSurfaceVertex, shader_sources::kSurfaceFragment,
              SurfaceDefines(features) + shader_sources::kSurfaceInterfaceDefines) {}

SurfaceProgram& SurfacePrograms::Get(uint32_t features) {
    std::unique_ptr<SurfaceProgram>& slot = programs_[features];
    if (!slot) {
        slot = std::make_unique<SurfaceProgram>(features);
    }
    // Each program sits in its own allocation, so this reference survives later growth of the map.
    return *slot;
}

}  // namespace engine
