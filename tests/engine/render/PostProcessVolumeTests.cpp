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
    EXPECT_EQ(render.activeVolume(), photo);

    photo->SetEnabled(false);
    EXPECT_EQ(render.activeVolume(), menu);
    photo->SetEnabled(true);
    EXPECT_EQ(render.activeVolume(), photo);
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

}  // namespace
