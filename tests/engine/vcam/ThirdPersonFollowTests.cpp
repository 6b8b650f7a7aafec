/*
 * Tests the third-person body by placing a target, stepping the world and reading where the main
 * camera ends up. MakeFollowRig builds a main camera, a target and one follow camera with arm
 * height and damping zeroed, so that each test turns on only what it measures: framing, damping or
 * obstacle avoidance. The obstacle tests give the camera system a probe made of simple planes in
 * place of real collision.
 */
#include "VcamTestScene.h"

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/vcam/ThirdPersonFollow.h"
#include "engine/vcam/VirtualCameraSystem.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using engine::Vector3;
using testing_support::HeadlessWorld;

// There is only one virtual camera in each test, and the cut keeps blending out of the measured
// position.
constexpr engine::CameraBlend kCut{engine::BlendStyle::Cut, 0.0f};

struct FollowRig {
    vcam_test::MainCamera main;
    engine::Transform* target = nullptr;
    engine::ThirdPersonFollow* body = nullptr;
};

// The world has to exist before this is called, as it is in each test. The target starts unmoved,
// so tests place it before the first frame.
FollowRig MakeFollowRig() {
    FollowRig rig;
    rig.main = vcam_test::MakeMainCamera(kCut);
    rig.target = &engine::GameObject::Create("Target")->transform();
    auto* camera = vcam_test::MakeVirtualCamera("Follow", 10);
    camera->follow = rig.target;
    rig.body = camera->gameObject()->AddComponent<engine::ThirdPersonFollow>();
    // Zero arm length and damping let the position be worked out exactly after one frame.
    rig.body->verticalArmLength = 0.0f;
    rig.body->damping = Vector3(0.0f);
    return rig;
}

Vector3 CameraPosition(const FollowRig& rig) {
    return rig.main.object->transform().position();
}

// The side runs from 0 to 1, where 1 keeps the shoulder on its own side and 0 mirrors it.
struct FramingCase {
    float yaw;
    Vector3 shoulder;
    float side;
    float distance;
};

class FollowFraming : public testing::TestWithParam<FramingCase> {};

// The camera sits at the shoulder (mirrored by the side), the distance behind
// it along the target's forward, and looks where the target looks.
TEST_P(FollowFraming, ShoulderSideAndDistance) {
    const FramingCase& c = GetParam();
    HeadlessWorld world;
    FollowRig rig = MakeFollowRig();
    const Vector3 origin(3.0f, 1.0f, -2.0f);
    const engine::Quaternion facing = engine::Euler(0.0f, c.yaw, 0.0f);
    rig.target->SetPositionAndRotation(origin, facing);
    rig.body->shoulderOffset = c.shoulder;
    rig.body->cameraSide = c.side;
    rig.body->cameraDistance = c.distance;
    world.Step();

    // Maps a side of 0 to 1 onto a factor of -1 to 1. A side of 1 keeps x = 0.5, 0 gives -0.5 and
    // 0.5 centres the camera; in the last case 0.3 at side 0.25 becomes -0.15.
    const float mirrored = c.shoulder.x * (2.0f * c.side - 1.0f);
    const Vector3 right = facing * engine::Vectors::right;
    const Vector3 forward = facing * engine::Vectors::forward;
    // Shoulder x and distance turn with the target, while height is added along world up. For the
    // first case this gives (3.5, 1.2, -5).
    const Vector3 expected =
        origin + right * mirrored + engine::Vectors::up * c.shoulder.y - forward * c.distance;
    EXPECT_LT(engine::Distance(CameraPosition(rig), expected), 1e-4f);
    EXPECT_LT(engine::Angle(rig.main.object->transform().rotation(), facing), 0.01f);
}

// The first three cases change only the side; the last two turn the target, which would expose an
// offset applied in world axes.
INSTANTIATE_TEST_SUITE_P(Cases, FollowFraming,
                         testing::Values(FramingCase{0.0f, Vector3(0.5f, 0.2f, 0.0f), 1.0f, 3.0f},
                                         FramingCase{0.0f, Vector3(0.5f, 0.2f, 0.0f), 0.0f, 3.0f},
                                         FramingCase{0.0f, Vector3(0.5f, 0.2f, 0.0f), 0.5f, 3.0f},
                                         FramingCase{90.0f, Vector3(0.8f, 0.0f, 0.0f), 1.0f, 5.0f},
                                         FramingCase{-135.0f, Vector3(0.3f, 1.0f, 0.0f), 0.25f,
                                                     2.0f}));

// Gives a range rather than an exact value, so the test fixes the damping time without prescribing
// the shape of the curve.
struct DampingCase {
    float seconds;
    int frames;
    float minimumShare;  // of a 1 m jump taken up after `frames`
    float maximumShare;
};

class FollowDamping : public testing::TestWithParam<DampingCase> {};

TEST_P(FollowDamping, TakesUpTheTargetsMovementInTheDampingTime) {
    const DampingCase& c = GetParam();
    HeadlessWorld world;
    FollowRig rig = MakeFollowRig();
    // Only z is damped, the axis along which the target jumps. With no distance and no shoulder
    // the camera belongs right at the target, so its z reads directly as the share of the 1 m
    // jump.
    rig.body->damping = Vector3(0.0f, 0.0f, c.seconds);
    rig.body->cameraDistance = 0.0f;
    rig.body->shoulderOffset = Vector3(0.0f);
    // The camera settles on the target first, so that the jump is seen as movement.
    world.Step();
    rig.target->SetPosition(Vector3(0.0f, 0.0f, 1.0f));
    world.Step(c.frames);
    const float share = CameraPosition(rig).z;
    EXPECT_GE(share, c.minimumShare);
    EXPECT_LE(share, c.maximumShare);
}

// Half a second is 30 frames, after which 99 % must be taken up, less a small rounding margin. One
// frame must cover some of the way but at most half, and zero damping all of it at once.
INSTANTIATE_TEST_SUITE_P(Cases, FollowDamping,
                         testing::Values(DampingCase{0.0f, 1, 1.0f, 1.0f},
                                         DampingCase{0.5f, 1, 0.01f, 0.5f},
                                         DampingCase{0.5f, 15, 0.5f, 0.99f},
                                         DampingCase{0.5f, 30, 0.99f - 1e-4f, 1.0f}));

// The mask selects layers by bit, so a wall can block only if the bit for its layer is set.
struct WallCase {
    float wallBehind;  // metres behind the target
    int wallLayer;
    int32_t mask;
    bool blocks;
};

class FollowObstacles : public testing::TestWithParam<WallCase> {};

TEST_P(FollowObstacles, SphereCastKeepsTheCameraInFrontOfTheWall) {
    const WallCase& c = GetParam();
    HeadlessWorld world;
    auto walls = std::make_shared<vcam_test::PlaneWalls>();
    // The wall stands behind the target, on the camera's side, and faces forward towards it.
    walls->walls.push_back(
        {Vector3(0.0f, 0.0f, -c.wallBehind), engine::Vectors::forward, c.wallLayer});
    engine::VirtualCameraSystem::Current().SetObstacleProbe(walls);
    FollowRig rig = MakeFollowRig();
    rig.body->shoulderOffset = Vector3(0.0f);
    rig.body->cameraDistance = 4.0f;
    rig.body->obstacleMask = c.mask;
    world.Step();
    const float z = CameraPosition(rig).z;
    if (c.blocks) {
        // The sphere touches the wall when its centre is one radius in front of it. For a wall at
        // 1.5 the camera is at z = -1.5 plus the radius, not at the wall itself.
        EXPECT_NEAR(z, -c.wallBehind + rig.body->cameraRadius, 1e-4f);
    } else {
        EXPECT_NEAR(z, -4.0f, 1e-4f);
    }
}

// A mask of -1 has all bits set. The wall at 6 m lies beyond the 4 m distance, and the one on
// layer 8 is left out by clearing bit 8, so in both cases the camera keeps its full distance.
INSTANTIATE_TEST_SUITE_P(Cases, FollowObstacles,
                         testing::Values(WallCase{1.5f, 0, -1, true}, WallCase{3.0f, 0, -1, true},
                                         WallCase{6.0f, 0, -1, false},
                                         WallCase{1.5f, 8, ~(1 << 8), false}));

TEST(FollowObstacles, GoesBackOutOnceTheWallIsGone) {
    HeadlessWorld world;
    auto walls = std::make_shared<vcam_test::PlaneWalls>();
    walls->walls.push_back({Vector3(0.0f, 0.0f, -1.0f), engine::Vectors::forward, 0});
    engine::VirtualCameraSystem::Current().SetObstacleProbe(walls);
    FollowRig rig = MakeFollowRig();
    rig.body->shoulderOffset = Vector3(0.0f);
    rig.body->cameraDistance = 4.0f;
    world.Step();
    ASSERT_GT(CameraPosition(rig).z, -1.0f);
    // The probe was handed over as a shared pointer, so emptying the list here takes the wall away
    // from the camera system too.
    walls->walls.clear();
    world.Step();
    const float afterOneFrame = CameraPosition(rig).z;
    // After one frame the camera has begun to move back but has not jumped to full distance.
    // Ordinary damping is zero in this rig, so the delay comes from the collision damping alone.
    EXPECT_GT(afterOneFrame, -4.0f);
    EXPECT_LT(afterOneFrame, -0.8f);
    // Twice the collision damping time is enough for the rest of the way to shrink below a
    // millimetre.
    world.StepSeconds(rig.body->dampingFromCollision * 2.0f);
    EXPECT_NEAR(CameraPosition(rig).z, -4.0f, 1e-3f);
}

}  // namespace
