#include "engine/render/Material.h"
#include "engine/render/SurfaceFeatures.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <memory>

using namespace engine;

namespace {

struct FeatureCase {
    const char* name;
    const char* shader;
    bool textured;
    float dissolve;
    bool shadowMapOn;
    bool fogOn;
    uint32_t expected;
};

class SurfaceFeatureChoice : public testing::TestWithParam<FeatureCase> {};

TEST_P(SurfaceFeatureChoice, AsksForWhatTheMaterialAndPassUse) {
    const FeatureCase& c = GetParam();
    Material material(Shader::Find(c.shader));
    if (c.textured) {
        material.SetMainTexture(std::make_shared<Texture>(2, 2, false));
    }
    material.SetFloat("_Dissolve", c.dissolve);
    EXPECT_EQ(SurfaceFeaturesFor(material, c.shadowMapOn, c.fogOn), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SurfaceFeatureChoice,
    testing::Values(FeatureCase{"PlainLit", "Standard", false, 0.0f, false, false, kSurfaceLit},
                    FeatureCase{"LitInTheSunsShadow", "Standard", false, 0.0f, true, false,
                                kSurfaceLit | kSurfaceShadows},
                    FeatureCase{"UnlitIgnoresTheShadowMap", "Unlit", false, 0.0f, true, false, 0u},
                    FeatureCase{"ParticlesAreUnlit", "Particles", true, 0.0f, true, true,
                                kSurfaceTextured | kSurfaceFog},
                    FeatureCase{"TexturedInFog", "Standard", true, 0.0f, false, true,
                                kSurfaceLit | kSurfaceTextured | kSurfaceFog},
                    FeatureCase{"Dissolving", "Standard", false, 0.3f, true, false,
                                kSurfaceLit | kSurfaceShadows | kSurfaceDissolve},
                    FeatureCase{"NegativeDissolveCutsNothing", "Standard", false, -0.5f, false,
                                false, kSurfaceLit}),
    [](const testing::TestParamInfo<FeatureCase>& info) { return info.param.name; });

TEST(SurfaceDefines, OneDefineLinePerFeature) {
    EXPECT_EQ(SurfaceDefines(0u), "");
    EXPECT_EQ(SurfaceDefines(kSurfaceLit | kSurfaceShadows), "#define LIT\n#define SHADOWS\n");
    EXPECT_EQ(SurfaceDefines(kSurfaceTextured | kSurfaceDissolve | kSurfaceFog),
              "#define TEXTURED\n#define DISSOLVE\n#define FOG\n");
}

}  // namespace
