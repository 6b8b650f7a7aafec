/*
 * Checks how shading features are chosen as bit flags, first for a whole pass and then for one
 * material within it, and how the flags become shader defines. PassSurfaceFeatures decides what
 * the pass offers, SurfaceFeaturesFor keeps what the material can use and adds the material's own
 * flags, and SurfaceDefines turns a set into text. The two choice functions are tested through
 * tables, with the expected flags as the last field of each row.
 */
#include "engine/render/Material.h"
#include "engine/render/SurfaceFeatures.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <memory>

using namespace engine;

namespace {

// The fields textured and dissolve describe the material, passFeatures is what the pass offers,
// and expected is the exact set, so an extra flag fails as surely as a missing one.
struct FeatureCase {
    const char* name;
    const char* shader;
    bool textured;
    float dissolve;
    uint32_t passFeatures;
    uint32_t expected;
};

class SurfaceFeatureChoice : public testing::TestWithParam<FeatureCase> {};

TEST_P(SurfaceFeatureChoice, AsksForWhatTheMaterialAndPassUse) {
    const FeatureCase& c = GetParam();
    Material material(Shader::Find(c.shader));
    if (c.textured) {
        material.SetMainTexture(std::make_shared<Texture>(2, 2, false));
    }
    // Dissolve is written in every case, even as 0, so the feature must depend on the value and
    // not on the property having been set.
    material.SetFloat("_Dissolve", c.dissolve);
    EXPECT_EQ(SurfaceFeaturesFor(material, c.passFeatures), c.expected);
}

// Soft shadows are an addition to the shadow flag, not a replacement, so a soft pass carries both
// bits.
constexpr uint32_t kSoftShadowPass = kSurfaceShadows | kSurfaceSoftShadows;

// The pass only offers features. Soft shadows without the shadow flag are dropped, and an unlit
// shader drops shadows and lights altogether, giving 0. Particles lose the shadows too but keep
// fog and their texture. Dissolve is added at 0.3 but not at 0 or -0.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, SurfaceFeatureChoice,
    testing::Values(FeatureCase{"PlainLit", "Standard", false, 0.0f, 0u, kSurfaceLit},
                    FeatureCase{"LitInHardShadow", "Standard", false, 0.0f, kSurfaceShadows,
                                kSurfaceLit | kSurfaceShadows},
                    FeatureCase{"LitInSoftShadow", "Standard", false, 0.0f, kSoftShadowPass,
                                kSurfaceLit | kSoftShadowPass},
                    FeatureCase{"SoftWithoutAShadowMapIsNothing", "Standard", false, 0.0f,
                                kSurfaceSoftShadows, kSurfaceLit},
                    FeatureCase{"UnlitIgnoresShadowsAndLights", "Unlit", false, 0.0f,
                                kSoftShadowPass | kSurfaceLights, 0u},
                    FeatureCase{"LitTakesTheLights", "Standard", false, 0.0f, kSurfaceLights,
                                kSurfaceLit | kSurfaceLights},
                    FeatureCase{"ParticlesAreUnlit", "Particles", true, 0.0f,
                                kSoftShadowPass | kSurfaceFog, kSurfaceTextured | kSurfaceFog},
                    FeatureCase{"TexturedInFog", "Standard", true, 0.0f, kSurfaceFog,
                                kSurfaceLit | kSurfaceTextured | kSurfaceFog},
                    FeatureCase{"Dissolving", "Standard", false, 0.3f, kSurfaceShadows,
                                kSurfaceLit | kSurfaceShadows | kSurfaceDissolve},
                    FeatureCase{"NegativeDissolveCutsNothing", "Standard", false, -0.5f, 0u,
                                kSurfaceLit}),
    [](const testing::TestParamInfo<FeatureCase>& info) { return info.param.name; });

// The booleans stand next to each other and mix up easily; their order follows the arguments of
// PassSurfaceFeatures, with the sun's shadow mode second.
struct PassCase {
    const char* name;
    bool shadowMapDrawn;
    LightShadows sunShadows;
    bool softAllowed;
    bool lightsInView;
    bool fogOn;
    uint32_t expected;
};

class PassFeatureChoice : public testing::TestWithParam<PassCase> {};

TEST_P(PassFeatureChoice, OffersSoftShadowsOnlyToASoftSunAtAQualityThatAllowsThem) {
    const PassCase& c = GetParam();
    EXPECT_EQ(
        PassSurfaceFeatures(c.shadowMapDrawn, c.sunShadows, c.softAllowed, c.lightsInView, c.fogOn),
        c.expected);
}

// Soft shadows need a drawn shadow map, a soft sun and permission from the quality level. Taking
// away the map removes both shadow flags, while taking away either of the others leaves hard
// shadows. Lights and fog do not depend on the shadow map.
INSTANTIATE_TEST_SUITE_P(
    Cases, PassFeatureChoice,
    testing::Values(
        PassCase{"SoftSun", true, LightShadows::Soft, true, false, false, kSoftShadowPass},
        PassCase{"SoftSunAtLowQuality", true, LightShadows::Soft, false, false, false,
                 kSurfaceShadows},
        PassCase{"HardSun", true, LightShadows::Hard, true, false, false, kSurfaceShadows},
        PassCase{"NoShadowMap", false, LightShadows::Soft, true, false, true, kSurfaceFog},
        PassCase{"LightsInView", false, LightShadows::None, true, true, false, kSurfaceLights},
        PassCase{"FogAndShadows", true, LightShadows::Hard, false, false, true,
                 kSurfaceShadows | kSurfaceFog}),
    [](const testing::TestParamInfo<PassCase>& info) { return info.param.name; });

// The text is compared exactly, so the order of the defines and the newline after each one are
// part of what is checked. An empty set gives an empty string.
TEST(SurfaceDefines, OneDefineLinePerFeature) {
    EXPECT_EQ(SurfaceDefines(0u), "");
    EXPECT_EQ(SurfaceDefines(kSurfaceLit | kSurfaceShadows), "#define LIT\n#define SHADOWS\n");
    EXPECT_EQ(SurfaceDefines(kSurfaceTextured | kSurfaceDissolve | kSurfaceFog),
              "#define TEXTURED\n#define DISSOLVE\n#define FOG\n");
    EXPECT_EQ(SurfaceDefines(kSurfaceShadows | kSurfaceSoftShadows),
              "#define SHADOWS\n#define SOFT_SHADOWS\n");
}

}  // namespace
