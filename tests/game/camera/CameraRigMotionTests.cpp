#include "CameraRigFixture.h"

#include "game/camera/PhysicsCameraProbe.h"
#include "game/camera/VehicleCameraMath.h"
#include "game/camera/WheelieAngleLabel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vcam/VirtualCameraSystem.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using camera_test::MakeCameraRig;
using camera_test::RigOptions;
using engine::Vector3;
using game::VehicleCameraMath;
using testing_support::HeadlessWorld;

// Signed, so that a swing to the left compares as -25 and not as 335.
float Yaw(const engine::Transform& transform) {
    return VehicleCameraMath::SignedAngle(transform.eulerAngles().y);
}

float Pitch(const engine::Transform& transform) {
    return VehicleCameraMath::SignedAngle(transform.eulerAngles().x);
}

// The yaw is in degrees. Rider side 0 swings the view to positive yaw and side 1 to negative.
struct SideViewCase {
    const char* name;
    float map;
    float wheelieSeconds;
    int riderSide;
    bool fixedCameraSetting;
    float expectedYaw;
};

class WheelieSideView : public testing::TestWithParam<SideViewCase> {};

// More than three seconds of wheelie swing the view 25 degrees to the rider's
// side, and it stays there after the front comes down.
TEST_P(WheelieSideView, SwingsAfterThreeSecondsOfWheelie) {
    const SideViewCase& c = GetParam();
    HeadlessWorld world;
    auto made = MakeCameraRig(world, RigOptions{});
    made.vehicle->speed = 8.0f;
    made.rig->NewStateInt = c.riderSide;
    made.rig->Menu.BoolController = c.fixedCameraSetting;
    made.vehicle->wheelie.Map = c.map;
    world.StepSeconds(c.wheelieSeconds);
    made.vehicle->wheelie.Map = 0.0f;
    // These seconds let the swing finish and also show that the view does not turn back once the
    // wheelie is over.
    world.StepSeconds(5.0);
    EXPECT_NEAR(Yaw(made.rig->transform()), c.expectedYaw, 0.05f);
}

// 3.1 and 2.8 seconds lie on either side of the three-second limit. The low wheelie and the fixed
// camera setting both run for four seconds, so the duration cannot be what stops them.
INSTANTIATE_TEST_SUITE_P(
    Cases, WheelieSideView,
    testing::Values(SideViewCase{"RightSide", 0.3f, 3.1f, 0, false, 25.0f},
                    SideViewCase{"LeftSide", 0.3f, 3.1f, 1, false, -25.0f},
                    SideViewCase{"TooShort", 0.3f, 2.8f, 0, false, 0.0f},
                    SideViewCase{"TooLow", 0.2f, 4.0f, 0, false, 0.0f},
                    SideViewCase{"FixedCameraSetting", 0.3f, 4.0f, 0, true, 0.0f}),
    [](const testing::TestParamInfo<SideViewCase>& info) { return info.param.name; });

struct HeadPitchCase {
    const char* vehicleName;
    float mapAngle;
    float expectedPitch;  // from the wheelie's camera adjustments, 35 and 20 by default
};

// The share grows from 0 at 40 % of the scrape angle to 1 at the full angle: 0.7 gives (0.7 - 0.4)
// / (1 - 0.4) = 0.5 and so 17.5 degrees. At 0.3 the motorcycle is below the limit and gets the
// flat 20, as the car does even at 0.9.
class FirstPersonWheeliePitch : public testing::TestWithParam<HeadPitchCase> {};

// In first person the head pitches by the deep-wheelie share of CamjustedA on
// a motorcycle past 40 % of the scrape angle, else by CamjustedB.
TEST_P(FirstPersonWheeliePitch, HeadPitchFollowsTheWheelieAngle) {
    const HeadPitchCase& c = GetParam();
    HeadlessWorld world;
    RigOptions options;
    options.vehicleName = c.vehicleName;
    options.firstPersonViews = {true};
    auto made = MakeCameraRig(world, options);
    // The pitch applies to first-person views, so a rig that started in another view would make
    // the result meaningless.
    ASSERT_TRUE(made.rig->ActivePreset()->IsFirstPerson);
    made.vehicle->wheelie.MapAngle = c.mapAngle;
    // Long enough for the pitch to settle, since the comparison is with its final value.
    world.StepSeconds(6.0);
    EXPECT_NEAR(Pitch(*made.carRoot), c.expectedPitch, 0.01f);
    // The rider's head point and the wheelie's root must pitch together, or the two would drift
    // apart.
    EXPECT_NEAR(Pitch(*made.vehicle->wheelie.Root), c.expectedPitch, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Cases, FirstPersonWheeliePitch,
                         testing::Values(HeadPitchCase{"Bike", 0.3f, 20.0f},
                                         HeadPitchCase{"Bike", 0.7f, 0.5f * 35.0f},
                                         HeadPitchCase{"Bike", 1.0f, 35.0f},
                                         HeadPitchCase{"Car", 0.9f, 20.0f}));

struct FovCase {
    float speed;
    bool firstPerson;
    float expected;
};

// The widening is linear between the two speeds and then holds. At 15 it is halfway, so the
// outside view has 60 + 0.5 × 10 = 65 and first person has 90 + 0.5 × 13 = 96.5.
class SpeedFieldOfView : public testing::TestWithParam<FovCase> {};

TEST_P(SpeedFieldOfView, WidensFromTenToTwentyMetresPerSecond) {
    const FovCase& c = GetParam();
    HeadlessWorld world;
    RigOptions options;
    options.firstPersonViews = {c.firstPerson};
    auto made = MakeCameraRig(world, options);
    made.vehicle->speed = c.speed;
    world.Step();
    EXPECT_FLOAT_EQ(made.lens->lens.fieldOfView, c.expected);
    // The fixture's brain cuts without a blend, so the main camera must show the new value in the
    // same frame.
    EXPECT_FLOAT_EQ(made.mainCamera->fieldOfView, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpeedFieldOfView,
                         testing::Values(FovCase{5.0f, false, 60.0f}, FovCase{15.0f, false, 65.0f},
                                         FovCase{20.0f, false, 70.0f}, FovCase{40.0f, false, 70.0f},
                                         FovCase{15.0f, true, 96.5f},
                                         FovCase{20.0f, true, 103.0f}));

struct VibrationCase {
    float speed;
    float amplitude;  // the most any axis may move
};

// The amplitude rises linearly between the speeds 30 and 100: at 65 it is (65 - 30) / (100 - 30) ×
// 0.2 = 0.1. Below 30 there is none, and above 100 it stays at 0.2.
class SpeedVibration : public testing::TestWithParam<VibrationCase> {};

TEST_P(SpeedVibration, GrowsFromThirtyToAHundred) {
    const VibrationCase& c = GetParam();
    // Keeps the largest movement over all samples and axes. The upper bound alone would also
    // accept a function that returns zero.
    float largest = 0.0f;
    for (int sample = 0; sample < 200; ++sample) {
        const Vector3 offset = VehicleCameraMath::SpeedVibration(
            c.speed, 0.013f * static_cast<float>(sample), 30.0f, 100.0f, 0.2f);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_LE(engine::Mathf::Abs(offset[axis]), c.amplitude + 1e-6f);
            largest = engine::Mathf::Max(largest, engine::Mathf::Abs(offset[axis]));
        }
    }
    // Noise in [0, 1] spread over 200 samples reaches well past a quarter of the range.
    EXPECT_GE(largest, 0.25f * c.amplitude);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpeedVibration,
                         testing::Values(VibrationCase{29.9f, 0.0f}, VibrationCase{65.0f, 0.1f},
                                         VibrationCase{100.0f, 0.2f}, VibrationCase{160.0f, 0.2f}));

struct LabelCase {
    float pitch;
    bool visible;
    const char* text;
    engine::Color color;
};

class AngleLabel : public testing::TestWithParam<LabelCase> {};

TEST_P(AngleLabel, ShowsTheWheelieAngleFromTenDegrees) {
    const LabelCase& c = GetParam();
    const game::WheelieAngleLabel label = game::WheelieAngleLabel::ForPitch(c.pitch);
    EXPECT_EQ(label.visible, c.visible);
    // A hidden label's text and colour do not matter, so the table's entries for them are mere
    // placeholders.
    if (c.visible) {
        EXPECT_EQ(label.text, c.text);
        EXPECT_EQ(label.color, c.color);
    }
}

constexpr engine::Color kYellow{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
constexpr engine::Color kOrange{1.0f, 0.5f, 0.0f, 1.0f};

// A raised front is a negative pitch, and 340 counts as -20. Exactly ten degrees is still hidden,
// 10.5 shows as 10 and not 11, and a pitch of 15 the other way shows nothing.
INSTANTIATE_TEST_SUITE_P(Cases, AngleLabel,
                         testing::Values(LabelCase{-9.0f, false, "", engine::Colors::white},
                                         LabelCase{-10.0f, false, "", engine::Colors::white},
                                         LabelCase{-10.5f, true, "10°", engine::Colors::green},
                                         LabelCase{340.0f, true, "20°", engine::Colors::green},
                                         LabelCase{-30.0f, true, "30°", kYellow},
                                         LabelCase{-50.0f, true, "50°", kOrange},
                                         LabelCase{-75.0f, true, "75°", engine::Colors::red},
                                         LabelCase{15.0f, false, "", engine::Colors::white}));

// Just the fixed kind may hold the camera back; triggers and colliders with a rigidbody are passed
// over.
enum class WallKind { Fixed, Trigger, MovingBody };

struct WallCase {
    const char* name;
    WallKind kind;
    float wallZ;  // the wall's face towards the vehicle
    bool pullsIn;
};

class WallAvoidance : public testing::TestWithParam<WallCase> {};

void AddWall(WallKind kind, float faceZ) {
    engine::GameObject* wall = engine::GameObject::Create("Wall");
    constexpr float kThickness = 0.4f;
    // The box is placed by its centre, so it is moved back by half its thickness to bring its
    // front to faceZ: a face at -2.5 puts the centre at -2.7 and the back at -2.9.
    wall->transform().SetPosition(Vector3(0.0f, 1.0f, faceZ - kThickness * 0.5f));
    auto* box = wall->AddComponent<engine::BoxCollider>();
    box->SetSize(Vector3(20.0f, 10.0f, kThickness));
    box->SetIsTrigger(kind == WallKind::Trigger);
    if (kind == WallKind::MovingBody) {
        auto* body = wall->AddComponent<engine::Rigidbody>();
        // Kinematic, so that gravity and contacts do not move the wall during the test while it
        // still counts as a body.
        body->SetIsKinematic(true);
    }
}

// A wall behind the vehicle keeps the camera 0.1 m in front of it, on the
// line from the follow point to the view's place.
TEST_P(WallAvoidance, KeepsTheCameraInFrontOfFixedWalls) {
    const WallCase& c = GetParam();
    HeadlessWorld world;
    // Comes after the world is made and before the rig, whose first frame runs inside
    // MakeCameraRig, so probe and wall are in place from the start.
    engine::VirtualCameraSystem::Current().SetObstacleProbe(
        std::make_shared<game::PhysicsCameraProbe>());
    AddWall(c.kind, c.wallZ);
    auto made = MakeCameraRig(world, RigOptions{});
    world.Step(3);
    const Vector3 rig = made.rig->transform().position();
    // Where the camera would be without a wall. The rig is not turned here, so its local offset
    // can be added directly.
    const Vector3 resting = rig + made.rig->LocalCameraPos;
    const Vector3 camera = made.cameraParent->position();
    if (!c.pullsIn) {
        EXPECT_LT(engine::Distance(camera, resting), 1e-4f);
        return;
    }
    // The part of the line that lies in front of the wall, measured along z. With the rig at z =
    // 0, the wall at -2.5 and the resting place at -4, it would be 0.625.
    const float share = (rig.z - c.wallZ) / (rig.z - resting.z);
    const Vector3 direction = engine::Normalized(resting - rig);
    const Vector3 expected =
        rig + direction * (engine::Distance(rig, resting) * share - made.rig->DistanceToObstacle);
    EXPECT_LT(engine::Distance(camera, expected), 1e-3f);
    EXPECT_GT(camera.z, c.wallZ);
}

// The trigger and the moving body stand where the fixed wall does, so a different result can come
// just from their kind. The wall at -6 lies beyond the camera's place and must not affect it.
INSTANTIATE_TEST_SUITE_P(
    Cases, WallAvoidance,
    testing::Values(WallCase{"FixedWall", WallKind::Fixed, -2.5f, true},
                    WallCase{"CloseWall", WallKind::Fixed, -1.0f, true},
                    WallCase{"WallBeyondTheView", WallKind::Fixed, -6.0f, false},
                    WallCase{"Trigger", WallKind::Trigger, -2.5f, false},
                    WallCase{"MovingBody", WallKind::MovingBody, -2.5f, false}),
    [](const testing::TestParamInfo<WallCase>& info) { return info.param.name; });

TEST(WallAvoidance, TheCameraGoesBackOnceTheWallIsGone) {
    HeadlessWorld world;
    engine::VirtualCameraSystem::Current().SetObstacleProbe(
        std::make_shared<game::PhysicsCameraProbe>());
    AddWall(WallKind::Fixed, -2.0f);
    auto made = MakeCameraRig(world, RigOptions{});
    world.Step(2);
    // The wall must have pulled the camera in first, or its return would show nothing.
    ASSERT_GT(made.cameraParent->position().z, -2.0f);
    // Destroyed at once and not at the end of the frame, so the next step already casts into free
    // space.
    engine::Object::DestroyImmediate(engine::GameObject::Find("Wall"));
    world.Step(2);
    EXPECT_LT(engine::Distance(made.cameraParent->localPosition(), made.rig->LocalCameraPos),
              1e-4f);
}

struct ShakeCase {
    float speed;
    float reach;  // share of the shake radius, 0 for none
};

// Speed 10 gives no shake, 37.5 half the radius and 60 the whole of it; 90 shows that it grows no
// further.
class SpeedShake : public testing::TestWithParam<ShakeCase> {};

TEST_P(SpeedShake, WandersWithinTheRadiusScaledBySpeed) {
    const ShakeCase& c = GetParam();
    HeadlessWorld world;
    auto made = MakeCameraRig(world, RigOptions{});
    made.vehicle->speed = c.speed;
    // Read from the view itself, so the bounds follow if its default radius changes.
    const engine::Vector2 radius = made.rig->ActivePreset()->ShakeCameraRadius;
    float largest = 0.0f;
    for (int frame = 0; frame < 240; ++frame) {
        world.Step();
        const Vector3 shake = made.rig->CurrentShakeCameraPos;
        EXPECT_LE(engine::Mathf::Abs(shake.x), radius.x * c.reach + 1e-6f);
        EXPECT_LE(engine::Mathf::Abs(shake.y), radius.y * c.reach + 1e-6f);
        // The shake moves the camera sideways and up or down, but not nearer to the vehicle or
        // further away.
        EXPECT_FLOAT_EQ(shake.z, 0.0f);
        largest = engine::Mathf::Max(largest, engine::Magnitude(shake));
    }
    if (c.reach > 0.0f) {
        // Guards against a shake that stays within its bounds because it hardly moves. Without
        // reach the offset must be exactly zero, so no remnant may be left at low speed.
        EXPECT_GT(largest, 0.1f * radius.x * c.reach);
    } else {
        EXPECT_EQ(largest, 0.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SpeedShake,
                         testing::Values(ShakeCase{10.0f, 0.0f}, ShakeCase{37.5f, 0.5f},
                                         ShakeCase{60.0f, 1.0f}, ShakeCase{90.0f, 1.0f}));

struct GForceCase {
    float speedChangePerFrame;
    float expectedSign;  // of the push along the view's z
};

class AccelerationLean : public testing::TestWithParam<GForceCase> {};

// Speeding up pushes the camera back, braking pulls it forward, each by its own multiplier.
TEST_P(AccelerationLean, PushesTheCameraWithTheSmoothedSpeedChange) {
    const GForceCase& c = GetParam();
    HeadlessWorld world;
    auto made = MakeCameraRig(world, RigOptions{});
    // A reference into the rig's list of views, valid as long as no view is added or removed.
    game::CameraPreset& view = made.rig->CameraPresets[0];
    view.EnableGForceOffset = true;
    // With the shake off, the difference measured at the end is due to the push alone.
    view.EnableShake = false;
    made.vehicle->speed = 12.0f;
    world.Step();
    // The change is smoothed, so it needs many frames to settle, which also lets the first jump
    // from 0 to 12 fade. Over 90 frames the speed goes to about 21 or 3, so the braking vehicle
    // does not come to a stop.
    for (int frame = 0; frame < 90; ++frame) {
        made.vehicle->speed += c.speedChangePerFrame;
        world.Step();
    }
    // Taken from the rig, as the smoothed value depends on the earlier frames and is not simply
    // the change per frame.
    const float delta = made.rig->CarSpeedDelta;
    const float multiplier =
        delta > 0.0f ? view.AccelerationGForceMultiplier : view.BrakeGForceMultiplier;
    const float push = made.cameraParent->localPosition().z - made.rig->LocalCameraPos.z;
    EXPECT_NEAR(push, -delta * multiplier, 1e-4f);
    // The comparison above would also hold for a change of zero, so this makes sure that there is
    // a push and that it points the right way.
    EXPECT_GT(push * c.expectedSign, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, AccelerationLean,
                         testing::Values(GForceCase{0.1f, -1.0f}, GForceCase{-0.1f, 1.0f}));

}  // namespace
