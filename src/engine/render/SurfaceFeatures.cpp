/*
 * Works out which surface program a draw needs, in three steps: the pass states what it offers,
 * the material narrows that to what it uses, and the resulting bits become define lines. Equal
 * bits mean equal text, so the mask can identify a program.
 */
#include "engine/render/SurfaceFeatures.h"

#include "engine/render/Material.h"

namespace engine {

uint32_t PassSurfaceFeatures(bool shadowMapDrawn, LightShadows sunShadows, bool softAllowed,
                             bool lightsInView, bool fogOn) {
    uint32_t features = (fogOn ? kSurfaceFog : 0u) | (lightsInView ? kSurfaceLights : 0u);
    if (shadowMapDrawn) {
        features |= kSurfaceShadows;
        if (sunShadows == LightShadows::Soft && softAllowed) {
            features |= kSurfaceSoftShadows;
        }
    }
    return features;
}

// Bits a material cannot use are dropped, which keeps the number of programs down: an untextured,
// undissolved unlit material in a pass with fog, shadows and lights keeps only fog.
uint32_t SurfaceFeaturesFor(const Material& material, uint32_t passFeatures) {
    uint32_t features = passFeatures & kSurfaceFog;
    if (material.shader()->model() == ShadingModel::Lit) {
        features |= kSurfaceLit | (passFeatures & (kSurfaceShadows | kSurfaceLights));
        if ((features & kSurfaceShadows) != 0) {
            features |= passFeatures & kSurfaceSoftShadows;
        }
    }
    if (material.mainTexture()) {
        features |= kSurfaceTextured;
    }
    // A missing value reads as 0, so materials without it never get the discarding variant.
    if (material.GetFloat("_Dissolve", 0.0f) > 0.0f) {
        features |= kSurfaceDissolve;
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
        {kSurfaceFog, "#define FOG\n"},           {kSurfaceSoftShadows, "#define SOFT_SHADOWS\n"},
        {kSurfaceLights, "#define LIGHTS\n"},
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
