/*
 * Checks how a material stores named properties, falls back when one is missing, refuses a null
 * shader and is shared between renderers. The parameterised suite runs the same absent, set, read
 * back sequence for a float, a colour, a vector and a texture. The plain tests cover defaults,
 * texture scale and offset, and logging, using a LogCapture that is opened just before the call
 * expected to log. The last test needs a HeadlessWorld, since it creates game objects through the
 * shared render fixtures.
 */
#include "RenderFixtures.h"
#include "engine/core/LogCapture.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <functional>

using engine::Color;
using engine::Material;

namespace {

// The lambdas repeat the property name themselves, so name must match the one used inside set and
// readsBack or the absence check would look at a different property.
struct PropertyCase {
    const char* name;
    std::function<void(Material&)> set;
    std::function<bool(const Material&)> readsBack;
};

class MaterialProperty : public testing::TestWithParam<PropertyCase> {};

TEST_P(MaterialProperty, IsAbsentUntilSetThenReadsBack) {
    Material material;
    EXPECT_FALSE(material.HasProperty(GetParam().name));
    GetParam().set(material);
    EXPECT_TRUE(material.HasProperty(GetParam().name));
    EXPECT_TRUE(GetParam().readsBack(material));
}

// One shared texture lets the setter and the read-back compare the same pointer; two separately
// made textures would never be equal.
const auto kTexture = std::make_shared<engine::Texture>(2, 2);

// The name generator skips the first character, so "_Wind" is listed as Wind. A new case therefore
// needs a leading underscore, or its name loses a letter.
INSTANTIATE_TEST_SUITE_P(
    Kinds, MaterialProperty,
    testing::Values(
        PropertyCase{"_Glossiness", [](Material& m) { m.SetFloat("_Glossiness", 0.7f); },
                     [](const Material& m) { return m.GetFloat("_Glossiness") == 0.7f; }},
        PropertyCase{
            "_RimColor", [](Material& m) { m.SetColor("_RimColor", engine::Colors::cyan); },
            [](const Material& m) { return m.GetColor("_RimColor") == engine::Colors::cyan; }},
        PropertyCase{
            "_Wind",
            [](Material& m) { m.SetVector("_Wind", engine::Vector4(1.0f, 2.0f, 3.0f, 4.0f)); },
            [](const Material& m) {
                return m.GetVector("_Wind") == engine::Vector4(1.0f, 2.0f, 3.0f, 4.0f);
            }},
        PropertyCase{"_DetailTex", [](Material& m) { m.SetTexture("_DetailTex", kTexture); },
                     [](const Material& m) { return m.GetTexture("_DetailTex") == kTexture; }}),
    [](const testing::TestParamInfo<PropertyCase>& info) { return info.param.name + 1; });

TEST(Material, BuiltInPropertiesExistWithTheirDefaults) {
    Material material;
    for (const char* name : {"_BaseColor", "_EmissionColor", "_Dissolve", "_MainTex"}) {
        EXPECT_TRUE(material.HasProperty(name)) << name;
    }
    EXPECT_EQ(material.color(), engine::Colors::white);
    EXPECT_EQ(material.GetColor("_EmissionColor"), engine::Colors::black);
    // The fallback of -1 differs from the expected 0, so a missing property could not pass for the
    // default.
    EXPECT_FLOAT_EQ(material.GetFloat("_Dissolve", -1.0f), 0.0f);
    EXPECT_EQ(material.mainTexture(), nullptr);
    EXPECT_EQ(material.GetTextureScale("_MainTex"), engine::Vector2(1.0f));
}

TEST(Material, MissingPropertiesReadAsTheFallback) {
    Material material;
    EXPECT_FLOAT_EQ(material.GetFloat("_Nothing", 3.5f), 3.5f);
    EXPECT_EQ(material.GetColor("_Nothing", engine::Colors::magenta), engine::Colors::magenta);
    EXPECT_EQ(material.GetTexture("_Nothing"), nullptr);
}

TEST(Material, TextureScaleAndOffsetBelongToTheirTexture) {
    Material material;
    material.SetTextureScale("_MainTex", {4.0f, 2.0f});
    material.SetTextureOffset("_MainTex", {0.5f, 0.25f});
    EXPECT_EQ(material.GetTextureScale("_MainTex"), engine::Vector2(4.0f, 2.0f));
    EXPECT_EQ(material.GetTextureOffset("_MainTex"), engine::Vector2(0.5f, 0.25f));

    engine::LogCapture log;
    // Scale belongs to an existing texture property, so an unknown name is warned about and must
    // not create one as a side effect.
    material.SetTextureScale("_Unknown", {9.0f, 9.0f});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "_Unknown"));
    EXPECT_FALSE(material.HasProperty("_Unknown"));
}

TEST(Material, ANullShaderIsRefused) {
    Material material;
    engine::LogCapture log;
    // Refusing null leaves the standard shader in place, so shader() still has something to
    // return.
    material.SetShader(nullptr);
    EXPECT_EQ(material.shader(), engine::Shader::Standard());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST(Material, EachRendererGetsItsOwnInstanceOnlyWhenItAsks) {
    testing_support::HeadlessWorld world;
    auto shared = std::make_shared<Material>();
    engine::MeshRenderer* first = render_testing::AddCube({0.0f, 0.0f, 0.0f});
    engine::MeshRenderer* second = render_testing::AddCube({0.0f, 0.0f, 0.0f});
    first->SetSharedMaterial(shared);
    second->SetSharedMaterial(shared);

    // The first call to material() swaps the shared material for a private copy, which is why
    // sharedMaterial() then returns that copy too. The second renderer never asks and stays on the
    // shared one.
    first->material()->SetColor(engine::Colors::red);
    EXPECT_EQ(first->material()->color(), engine::Colors::red);
    EXPECT_EQ(first->material(), first->sharedMaterial());
    EXPECT_NE(first->sharedMaterial(), shared);
    EXPECT_EQ(shared->color(), engine::Colors::white);
    EXPECT_EQ(second->sharedMaterial(), shared);

    // A later change to the shared material reaches the second renderer but not the first, whose
    // copy stays red.
    shared->SetColor(engine::Colors::green);
    EXPECT_EQ(second->sharedMaterial()->color(), engine::Colors::green);
    EXPECT_EQ(first->material()->color(), engine::Colors::red);
}

}  // namespace
