#pragma once

#include <cstdint>
#include <string>

namespace engine {

class Material;

// What a surface program computes, one bit each. Each combination is its own
// program, so a surface pays only for what it uses.
enum SurfaceFeature : uint32_t {
    kSurfaceLit = 1u << 0,
    kSurfaceTextured = 1u << 1,
    kSurfaceDissolve = 1u << 2,
    kSurfaceShadows = 1u << 3,
    kSurfaceFog = 1u << 4,
};

// The features a material needs in a pass: shadows only on lit surfaces and
// only when the pass has a shadow map; dissolving (which may discard pixels)
// only while some of the surface is cut away.
uint32_t SurfaceFeaturesFor(const Material& material, bool shadowMapOn, bool fogOn);

// The "#define" lines that switch the features on in the surface shaders.
std::string SurfaceDefines(uint32_t features);

}  // namespace engine
