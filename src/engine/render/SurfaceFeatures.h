#pragma once

#include "engine/render/Light.h"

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
    // Four filtered shadow-map comparisons instead of one; only with kSurfaceShadows.
    kSurfaceSoftShadows = 1u << 5,
    // Point and spot lights, looked up per screen tile.
    kSurfaceLights = 1u << 6,
};

// What a camera pass offers its surfaces: shadows when it drew a shadow map,
// soft ones when the sun asks for them and the quality level allows them (a
// hard sun is always hard), point and spot lights when some are in view, fog
// when the world has it on.
uint32_t PassSurfaceFeatures(bool shadowMapDrawn, LightShadows sunShadows, bool softAllowed,
                             bool lightsInView, bool fogOn);

// The features a material needs in a camera pass that offers `passFeatures`
// (any of shadows, soft shadows, lights and fog): shadows and lights only on lit surfaces;
// dissolving (which may discard pixels) only while some of the surface is cut away.
uint32_t SurfaceFeaturesFor(const Material& material, uint32_t passFeatures);

// The "#define" lines that switch the features on in the surface shaders.
std::string SurfaceDefines(uint32_t features);

}  // namespace engine
