/*
 * Checks which post-processing volume the render world treats as active and when a volume alters
 * the picture at all. Volumes are added as components on new objects, and the render world is
 * reached through its global accessor, so a HeadlessWorld has to be alive first. The parameterised
 * suite combines weight with the three effect switches and compares the result with
 * changesThePicture().
 */
#include "engine/core/GameObject.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderWorld.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

namespace {

engine::PostProcessVolume* AddVolume(const char* name) {
    return engine::GameObject::Create(name)->AddComponent<engine::PostProcessVolume>();
}

TEST(PostProcessVolume, TheVolumeEnabledLastAppliesUntilItIsSwitchedOff) {
    testing_support::HeadlessWorld world;
    engine::RenderWorld& render = engine::RenderWorld::Get();
    EXPECT_EQ(render.activeVolume(), nullptr);
    engine::PostProcessVolume* menu = AddVolume("Menu");
    engine::PostProcessVolume* photo = AddVolume("Photo");
    // Both volumes are enabled and the later one wins. Switching it off falls back to the earlier
    // one, and switching it on again puts it back on top.
    EXPECT_EQ(render.activeVolume(), photo);

    photo->SetEnabled(false);
    EXPECT_EQ(render.activeVolume(), menu);
    photo->SetEnabled(true);
    EXPECT_EQ(render.activeVolume(), photo);
    // Deactivating the game object must withdraw a volume just as disabling the component does;
    // with both gone the result is null.
    photo->gameObject()->SetActive(false);
    menu->gameObject()->SetActive(false);
    EXPECT_EQ(render.activeVolume(), nullptr);
}

TEST(PostProcessVolume, EffectsStartSwitchedOff) {
    testing_support::HeadlessWorld world;
    engine::PostProcessVolume* volume = AddVolume("Volume");
    EXPECT_FALSE(volume->vignette.active);
    EXPECT_FALSE(volume->depthOfField.active);
    EXPECT_FALSE(volume->colorAdjustments.active);
}

// The field changes is the expected answer; the others are inputs copied onto a new volume.
struct PictureCase {
    const char* name;
    float weight;
    bool vignette;
    bool depthOfField;
    bool colorAdjustments;
    bool changes;
};

class PostProcessPicture : public testing::TestWithParam<PictureCase> {};

TEST_P(PostProcessPicture, ChangesThePictureOnlyWithAnEffectOnAndSomeWeight) {
    testing_support::HeadlessWorld world;
    engine::PostProcessVolume* volume = AddVolume("Volume");
    const PictureCase& c = GetParam();
    volume->weight = c.weight;
    volume->vignette.active = c.vignette;
    volume->depthOfField.active = c.depthOfField;
    volume->colorAdjustments.active = c.colorAdjustments;
    EXPECT_EQ(volume->changesThePicture(), c.changes);
}

// Each effect is tried alone at full weight, so a check that forgot one would fail under its name.
// A weight of 0.05 still counts, while 0 and -1 suppress even an effect that is on.
INSTANTIATE_TEST_SUITE_P(
    Cases, PostProcessPicture,
    testing::Values(PictureCase{"NothingOn", 1.0f, false, false, false, false},
                    PictureCase{"Vignette", 1.0f, true, false, false, true},
                    PictureCase{"DepthOfField", 1.0f, false, true, false, true},
                    PictureCase{"ColorAdjustments", 1.0f, false, false, true, true},
                    PictureCase{"FaintVignette", 0.05f, true, false, false, true},
                    PictureCase{"EverythingOnWithoutWeight", 0.0f, true, true, true, false},
                    PictureCase{"NegativeWeight", -1.0f, true, false, false, false}),
    [](const testing::TestParamInfo<PictureCase>& info) { return info.param.name; });

}  // namespace
