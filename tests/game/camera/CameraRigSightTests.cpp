/*
 * Checks two camera behaviours in a headless world: when the wheelie angle label shows and what it
 * reads, and where a third-person virtual camera ends up when something stands behind its target.
 * Each test builds its whole scene first, then steps the world, and only then reads the label or
 * the main camera. Both tests are parameterised, so a new situation is a new row in the table
 * below the test.
 */
#include "CameraRigFixture.h"

#include "game/camera/PhysicsCameraProbe.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/vcam/ThirdPersonFollow.h"
#include "engine/vcam/VirtualCameraSystem.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using camera_test::MakeCameraRig;
using camera_test::RigOptions;
using engine::Vector3;
using testing_support::HeadlessWorld;

// The pitch is in degrees, and `text` is compared just for rows with `shown` set, so a hidden
// label may hold anything.
struct LabelCase {
    float viewPitch;
    bool shown;
    const char* text;
};

class WheelieAngleText : public testing::TestWithParam<LabelCase> {};

TEST_P(WheelieAngleText, TheLabelFollowsTheVisibleMotorcyclesPitch) {
    const LabelCase& c = GetParam();
    HeadlessWorld world;
    auto made = MakeCameraRig(world, RigOptions{});
    auto* label = engine::GameObject::Create("AngleText", std::make_unique<engine::RectTransform>())
                      ->AddComponent<engine::Text>();
    made.rig->AngleText = label;
    // The pitch goes on the wheelie view's own transform while the vehicle's root stays level, so
    // a label that read the root would fail.
    made.vehicle->wheelie.View->SetLocalRotation(engine::Euler(c.viewPitch, 0.0f, 0.0f));
    world.Step();
    EXPECT_EQ(label->enabled(), c.shown);
    if (c.shown) {
        EXPECT_EQ(label->text, c.text);
    }
}

// The label is hidden at 9 degrees and shown at 10.5, so its threshold lies between them. The text
// drops the sign and the half degree: -10.5 reads "10°".
INSTANTIATE_TEST_SUITE_P(Cases, WheelieAngleText,
                         testing::Values(LabelCase{-9.0f, false, ""},
                                         LabelCase{-10.5f, true, "10°"},
                                         LabelCase{-50.0f, true, "50°"}));

enum class Blocker { None, FixedWall, MovingBody };

struct FollowWallCase {
    const char* name;
    Blocker blocker;
    bool pullsIn;
};

class WalkingCameraWalls : public testing::TestWithParam<FollowWallCase> {};

// The walking camera's sphere cast, through the physics world, stops in front
// of fixed walls and ignores moving bodies.
TEST_P(WalkingCameraWalls, SphereCastAgainstThePhysicsWorld) {
    const FollowWallCase& c = GetParam();
    HeadlessWorld world;
    // The probe links the camera system to the physics world, so it is installed before the first
    // step, when the cast first needs it.
    engine::VirtualCameraSystem::Current().SetObstacleProbe(
        std::make_shared<game::PhysicsCameraProbe>());
    constexpr float kWallFace = -2.0f;
    if (c.blocker != Blocker::None) {
        engine::GameObject* wall = engine::GameObject::Create("Wall");
        // The box is 0.5 deep, so its centre sits 0.25 behind the face: it spans z -2.5 to -2.0
        // and its near side is exactly `kWallFace`.
        wall->transform().SetPosition(Vector3(0.0f, 1.0f, kWallFace - 0.25f));
        wall->AddComponent<engine::BoxCollider>()->SetSize(Vector3(10.0f, 6.0f, 0.5f));
        if (c.blocker == Blocker::MovingBody) {
            // Kinematic keeps gravity from pulling the body out of the camera's path, while it
            // still counts as a moving body.
            wall->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        }
    }
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    camera->AddComponent<engine::Camera>();
    // A cut of zero length puts the main camera straight on the virtual camera's pose; a timed
    // blend could leave z partway.
    camera->AddComponent<engine::CameraBrain>()->defaultBlend = {engine::BlendStyle::Cut, 0.0f};
    engine::Transform& character = engine::GameObject::Create("Character")->transform();
    character.SetPosition(Vector3(0.0f, 1.0f, 0.0f));
    auto* walking = engine::GameObject::Create("Walking")->AddComponent<engine::VirtualCamera>();
    walking->follow = &character;
    auto* body = walking->gameObject()->AddComponent<engine::ThirdPersonFollow>();
    // With no shoulder offset and no arm, the camera sits straight behind the character, so the
    // open distance is 0 - 5 = -5 on z.
    body->shoulderOffset = Vector3(0.0f);
    body->verticalArmLength = 0.0f;
    body->cameraDistance = 5.0f;
    world.Step(2);
    const float z = camera->transform().position().z;
    if (c.pullsIn) {
        // The sphere touches the wall with its surface, so the camera's centre stops one radius in
        // front of the face.
        EXPECT_NEAR(z, kWallFace + body->cameraRadius, 0.02f);
    } else {
        EXPECT_NEAR(z, -5.0f, 1e-3f);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, WalkingCameraWalls,
                         testing::Values(FollowWallCase{"Open", Blocker::None, false},
                                         FollowWallCase{"FixedWall", Blocker::FixedWall, true},
                                         FollowWallCase{"MovingBody", Blocker::MovingBody, false}),
                         [](const testing::TestParamInfo<FollowWallCase>& info) {
                             return info.param.name;
                         });

}  // namespace
