#include "engine/render/SurfaceFeatures.h"

#include "engine/render/Material.h"

namespace engine {

uint32_t SurfaceFeaturesFor(const Material& material, bool shadowMapOn, bool fogOn) {
    uint32_t features = 0;
    if (material.shader()->model() == ShadingModel::Lit) {
        features |= kSurfaceLit;
        if (shadowMapOn) {
            features |= kSurfaceShadows;
        }
    }
    if (material.mainTexture()) {
        features |= kSurfaceTextured;
    }
    if (material.GetFloat("_Dissolve", 0.0f) > 0.0f) {
        features |= kSurfaceDissolve;
    }
    if (fogOn) {
        features |= kSurfaceFog;
    }
    return features;
}

std::string SurfaceDefines(uint32_t features) {
    static const struct {
        SurfaceFeature feature;
        const char* define;
    } kDefines[] = {
        {kSurfaceLit, "#define LIT\n"},           {kSurfaceTextured, "#define TEXTURED\n"},
        {kSurfaceDissolve, "#define DISSOLVE\n"}, {kSurfaceShadows, "#define SHADOWS\n"},
        {kSurfaceFog, "#define FOG\n"},
    };
    std::string defines;
    for (const auto& entry : kDefines) {
        if ((features & entry.feature) != 0) {
            defines += entry.define;
        }
    }
    return defines;
}

}  // namespace engine
