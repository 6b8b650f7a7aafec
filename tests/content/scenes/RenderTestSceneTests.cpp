/*
 * Runs the render test scene for one simulated second without a window and checks that its objects
 * came to life. The scene is registered under its index first, because LoadFirstScene asks for it
 * by that number.
 */
#include "content/scenes/RenderTestScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

namespace {

constexpr int kSceneIndex = 190;

// Without a window the scene still simulates, and visibility is still found
// by the cameras' frustums.
TEST(RenderTestScene, RunsHeadlessWithVisibilityParticlesAndTrail) {
    engine::SceneManager::RegisterScene(kSceneIndex, "render-test-headless",
                                        content::BuildRenderTestScene);
    testing_support::HeadlessWorld world;
    ASSERT_TRUE(world.runtime().LoadFirstScene(kSceneIndex));
    // Gives the fountain time to emit more than 40 particles and the moving ball time to lay more
    // than 10 trail points.
    world.StepSeconds(1.0);

    ASSERT_NE(engine::Camera::main(), nullptr);
    engine::GameObject* box = engine::GameObject::Find("Red Box");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->GetComponent<engine::MeshRenderer>()->isVisible());

    auto* fountain = engine::GameObject::Find("Fountain")->GetComponent<engine::ParticleSystem>();
    EXPECT_TRUE(fountain->isPlaying());
    EXPECT_GT(fountain->particleCount(), 40);
    auto* trail = engine::GameObject::Find("Trail Ball")->GetComponent<engine::TrailRenderer>();
    EXPECT_GT(trail->positionCount(), 10);
    // Only errors are counted, so a warning doesn't fail the test.
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0);
}

}  // namespace
