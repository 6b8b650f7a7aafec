/*
 * Steps small scenes in a headless world and checks which cubes count as seen. Each visibility
 * test creates its HeadlessWorld first, adds cameras and cubes, and calls Step before it reads
 * isVisible, so that the answer reflects the scene as it then stands. A test that changes the
 * scene midway steps again before its next check. The main-camera test differs: it reads
 * Camera::main directly, with no step.
 */
#include "RenderFixtures.h"
#include "engine/render/RenderWorld.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

using engine::Vector3;
using render_testing::AddCamera;
using render_testing::AddCube;
using testing_support::HeadlessWorld;

namespace {

struct VisibilityCase {
    const char* name;
    Vector3 position;
    int layer;
    bool visible;
};

constexpr int kHiddenLayer = 7;

class FrustumVisibility : public testing::TestWithParam<VisibilityCase> {};

TEST_P(FrustumVisibility, MatchesWhatTheCameraCanSee) {
    HeadlessWorld world;
    engine::Camera* camera = AddCamera(Vector3(0.0f), engine::Vectors::forward);
    camera->farClipPlane = 100.0f;
    // 1 << 7 is 128, so the inverted mask clears bit 7 alone and the camera still draws every
    // other layer.
    camera->cullingMask = ~(1 << kHiddenLayer);
    engine::MeshRenderer* cube = AddCube(GetParam().position, GetParam().layer);
    world.Step();
    EXPECT_EQ(cube->isVisible(), GetParam().visible);
}

// The camera sits at the origin and looks along +z. The cube at 100.3 has its centre past the far
// plane at 100, so it passes only if its extent is tested and not just its centre. At depth 10 a
// cube at x = -10 is in view while one at y = 7 is not, as the view is wider than it is high.
INSTANTIATE_TEST_SUITE_P(
    Cases, FrustumVisibility,
    testing::Values(VisibilityCase{"InFront", {0.0f, 0.0f, 10.0f}, 0, true},
                    VisibilityCase{"Behind", {0.0f, 0.0f, -10.0f}, 0, false},
                    VisibilityCase{"BeyondFarClip", {0.0f, 0.0f, 101.0f}, 0, false},
                    VisibilityCase{"StraddlingFarClip", {0.0f, 0.0f, 100.3f}, 0, true},
                    VisibilityCase{"FarOffToTheRight", {30.0f, 0.0f, 10.0f}, 0, false},
                    VisibilityCase{"JustInsideTheLeftEdge", {-10.0f, 0.0f, 10.0f}, 0, true},
                    VisibilityCase{"AboveTheTopEdge", {0.0f, 7.0f, 10.0f}, 0, false},
                    VisibilityCase{"OnACulledLayer", {0.0f, 0.0f, 10.0f}, kHiddenLayer, false}),
    [](const testing::TestParamInfo<VisibilityCase>& info) { return info.param.name; });

TEST(Visibility, AnyActiveCameraMakesARendererVisible) {
    HeadlessWorld world;
    AddCamera(Vector3(0.0f), engine::Vectors::forward);
    engine::Camera* lookingBack = AddCamera(Vector3(0.0f), engine::Vectors::back);
    // Only the second camera faces this cube, so its visibility follows that camera alone.
    engine::MeshRenderer* behind = AddCube({0.0f, 0.0f, -10.0f});
    world.Step();
    EXPECT_TRUE(behind->isVisible());

    lookingBack->gameObject()->SetActive(false);
    world.Step();
    EXPECT_FALSE(behind->isVisible());

    // The object is made active again first, which leaves the disabled component as the only
    // reason for the camera not to count.
    lookingBack->gameObject()->SetActive(true);
    lookingBack->SetEnabled(false);
    world.Step();
    EXPECT_FALSE(behind->isVisible());
}

TEST(Visibility, ADisabledRendererIsNeverVisible) {
    HeadlessWorld world;
    AddCamera(Vector3(0.0f), engine::Vectors::forward);
    engine::MeshRenderer* cube = AddCube({0.0f, 0.0f, 10.0f});
    world.Step();
    // Without this check the last one would also pass for a cube that had never been in view.
    ASSERT_TRUE(cube->isVisible());
    cube->SetEnabled(false);
    world.Step();
    EXPECT_FALSE(cube->isVisible());
}

TEST(Visibility, FollowsTheObjectAsItMoves) {
    HeadlessWorld world;
    AddCamera(Vector3(0.0f), engine::Vectors::forward);
    engine::MeshRenderer* cube = AddCube({0.0f, 0.0f, 10.0f});
    world.Step();
    ASSERT_TRUE(cube->isVisible());
    cube->transform().SetPosition({0.0f, 0.0f, -10.0f});
    world.Step();
    EXPECT_FALSE(cube->isVisible());
}

// An untagged camera is no fallback, and disabling the tagged one takes effect at once.
TEST(Visibility, MainCameraIsTheEnabledOneTaggedMainCamera) {
    HeadlessWorld world;
    AddCamera(Vector3(0.0f), engine::Vectors::forward);
    EXPECT_EQ(engine::Camera::main(), nullptr);
    engine::Camera* tagged = AddCamera(Vector3(0.0f), engine::Vectors::forward, "MainCamera");
    EXPECT_EQ(engine::Camera::main(), tagged);
    tagged->SetEnabled(false);
    EXPECT_EQ(engine::Camera::main(), nullptr);
}

}  // namespace
