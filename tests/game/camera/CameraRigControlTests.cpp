#include "CameraRigFixture.h"

#include "game/camera/CameraLookInput.h"
#include "game/camera/VehicleCameraMath.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

namespace {

using camera_test::MakeCameraRig;
using camera_test::RigOptions;
using engine::Vector3;
using game::VehicleCameraMath;
using testing_support::HeadlessWorld;

// Signed, so that a slight turn to the other side reads as a small negative angle and not as one
// near 360, which the comparisons around zero rely on.
float Yaw(const engine::Transform& transform) {
    return VehicleCameraMath::SignedAngle(transform.eulerAngles().y);
}

// A changed view glides there: part of the way after a frame, all of it in time.
TEST(SoftMove, GlidesTheCameraToTheNextView) {
    HeadlessWorld world;
    auto made = MakeCameraRig(world, RigOptions{});
    const Vector3 from = made.cameraParent->localPosition();
    made.rig->SetNextCamera();
    const Vector3 to = made.rig->CameraPresets[1].GetLocalPosition(made.vehicle->size);
    // The fixture gives the views the same marker pose, so this confirms that the two places
    // really lie apart before the glide is judged.
    ASSERT_GT(engine::Distance(from, to), 1.0f);
    world.Step();
    EXPECT_TRUE(made.rig->IsSoftMoving());
    const float left = engine::Distance(made.cameraParent->localPosition(), to);
    EXPECT_GT(left, 0.0f);
    // Some distance must be left, or the camera jumped; less than the whole must be left, or it
    // has not started.
    EXPECT_LT(left, engine::Distance(from, to));
    world.StepSeconds(3.0);
    EXPECT_FALSE(made.rig->IsSoftMoving());
    EXPECT_LT(engine::Distance(made.cameraParent->localPosition(), to), 1e-4f);
    // The ray reaches past the camera by the obstacle margin, so a wall just behind the camera's
    // place is noticed too.
    EXPECT_NEAR(made.rig->RayDistance, engine::Magnitude(to) + made.rig->DistanceToObstacle, 1e-4f);
}

struct DragCase {
    float sensitivity;
    engine::Vector2 drag;
};

class HandTurning : public testing::TestWithParam<DragCase> {};

// A drag turns the view by gain × drag × the view's rotation speed; the view
// then keeps that direction for a while before it turns back behind the vehicle.
TEST_P(HandTurning, DragTurnsTheViewWhichHoldsThenReturns) {
    const DragCase& c = GetParam();
    HeadlessWorld world;
    auto made = MakeCameraRig(world, RigOptions{});
    auto* look = engine::GameObject::Create("Look")->AddComponent<game::CameraLookInput>();
    look->SetEnabled(false);  // the test plays the drag itself
    made.rig->mTouchPad = look;
    made.rig->Menu.Sensitivity = c.sensitivity;
    made.vehicle->speed = 8.0f;
    world.StepSeconds(4.0);  // past the first hold
    // The expected yaw below is absolute, so the view has to start from zero.
    ASSERT_NEAR(Yaw(made.rig->transform()), 0.0f, 0.01f);

    look->isRotatingWithMouse = true;
    look->OutputVector = c.drag;
    world.Step();
    // Uses the game's own gain function, so this checks how the factors are combined and not the
    // gain itself; HandPitch below pins that down with plain numbers.
    const float expected = VehicleCameraMath::DragGain(c.sensitivity) * c.drag.x *
                           made.rig->ActivePreset()->SetRotationSpeed;
    EXPECT_NEAR(Yaw(made.rig->transform()), expected, 0.01f);
    // The finger rests for a second before it lifts.
    look->OutputVector = engine::Vector2(0.0f);
    world.StepSeconds(1.0);
    look->isRotatingWithMouse = false;
    // Now 4.5 seconds after lifting and 5.5 after the last movement, the view must still hold. The
    // six seconds that follow cover the rest of the hold and the whole way back.
    world.StepSeconds(4.5);
    EXPECT_NEAR(Yaw(made.rig->transform()), expected, 0.01f);
    world.StepSeconds(6.0);
    EXPECT_NEAR(Yaw(made.rig->transform()), 0.0f, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Cases, HandTurning,
                         testing::Values(DragCase{3.0f, {150.0f, 0.0f}},
                                         DragCase{9.0f, {-100.0f, 0.0f}},
                                         DragCase{12.0f, {60.0f, 0.0f}}));

struct PitchLimitCase {
    float dragY;
    float expectedPitch;
};

class HandPitch : public testing::TestWithParam<PitchLimitCase> {};

// A single frame is enough, as the drag acts at once. A drag of 100 gives 100 × 0.04 × 2 = 8
// degrees, within the limits; 1000 would give 80 and is cut to 70, and -1000 would give -80 and is
// cut to -20.
TEST_P(HandPitch, BehindTheVehicleThePitchStaysWithinItsLimits) {
    const PitchLimitCase& c = GetParam();
    HeadlessWorld world;
    auto made = MakeCameraRig(world, RigOptions{});
    auto* look = engine::GameObject::Create("Look")->AddComponent<game::CameraLookInput>();
    look->SetEnabled(false);
    made.rig->mTouchPad = look;
    look->isRotatingWithMouse = true;
    look->OutputVector = engine::Vector2(0.0f, c.dragY);
    world.Step();
    EXPECT_NEAR(VehicleCameraMath::SignedAngle(made.rig->transform().eulerAngles().x),
                c.expectedPitch, 0.01f);
}

// Gain 0.04 × rotation speed 2 at the default sensitivity.
INSTANTIATE_TEST_SUITE_P(Cases, HandPitch,
                         testing::Values(PitchLimitCase{100.0f, 8.0f},
                                         PitchLimitCase{1000.0f, 70.0f},
                                         PitchLimitCase{-1000.0f, -20.0f}));

TEST(Binding, LettingGoRestoresTheLensAndKeepsTheMainCameraAlive) {
    HeadlessWorld world;
    auto made = MakeCameraRig(world, RigOptions{});
    // Binding a second time shows that a released rig can be used again, and the release checked
    // below is then that of the second binding.
    made.rig->Uninitialize();
    made.rig->Initialize(made.vehicle);
    made.vehicle->speed = 20.0f;
    world.Step();
    // The speed must have widened the lens first, or finding the old field of view afterwards
    // would prove nothing.
    ASSERT_FLOAT_EQ(made.lens->lens.fieldOfView, 70.0f);
    made.rig->Uninitialize();
    EXPECT_FLOAT_EQ(made.lens->lens.fieldOfView, made.rig->PreInitializedFOV);
    EXPECT_FALSE(made.rig->gameObject()->activeSelf());
    // The rig's own object is switched off, so a main camera left beneath it would go inactive too
    // and nothing would be drawn.
    EXPECT_TRUE(made.mainCamera->gameObject()->activeInHierarchy());
    EXPECT_FALSE(made.rig->IsInitialized());
}

TEST(Binding, NoVehicleIsRefusedWithTheError) {
    HeadlessWorld world;
    auto made = MakeCameraRig(world, RigOptions{});
    EXPECT_FALSE(made.rig->Initialize(nullptr));
    EXPECT_TRUE(
        world.log().Contains(engine::LogLevel::Error, "Error initialize player: Car is null"));
}

TEST(Binding, TheMainCameraRidesOnThePivotBehindTheVehicle) {
    HeadlessWorld world;
    auto made = MakeCameraRig(world, RigOptions{});
    made.vehicle->transform().SetPosition(Vector3(10.0f, 0.0f, 5.0f));
    world.Step(2);
    const Vector3 camera = made.mainCamera->transform().position();
    // The offset can be added without rotating it because the vehicle is not turned and the rig
    // therefore looks straight along z.
    const Vector3 expected = made.rig->TargetPoint() + made.rig->LocalCameraPos;
    EXPECT_LT(engine::Distance(camera, expected), 1e-3f);
}

}  // namespace

namespace {

// Resets the vehicle to a new place in the next frame's Update.
class ResetOnce : public engine::Behaviour {
public:
    engine::Ref<camera_test::StandInVehicle> vehicle;
    Vector3 place{0.0f};
    // Does nothing until a vehicle is assigned, and clears the reference after the first reset so
    // that later frames leave the vehicle alone.
    void Update() override {
        if (camera_test::StandInVehicle* target = vehicle.get()) {
            // Moved before the event is raised, so that listeners already find the vehicle in its
            // new place.
            target->transform().SetPosition(place);
            target->reset.Invoke();
            vehicle.Reset();
        }
    }
};

// A reset vehicle takes the rig along, even in a view that does not follow by
// itself; coupling a trailer glides the view to the new size's pose.
TEST(VehicleEvents, ResetMovesTheRigAndTrailerStartsAGlide) {
    HeadlessWorld world;
    auto made = MakeCameraRig(world, RigOptions{});
    made.rig->CameraPresets[0].EnableRotation = false;
    const Vector3 before = made.rig->transform().position();
    auto* reset = engine::GameObject::Create("Reset")->AddComponent<ResetOnce>();
    reset->vehicle = made.vehicle;
    reset->place = Vector3(30.0f, 0.0f, 40.0f);
    world.Step();
    // The vehicle moves 30 along x and 40 along z, which is 50 in a straight line; 49 leaves a
    // small margin.
    EXPECT_GT(engine::Distance(before, made.rig->transform().position()), 49.0f);
    EXPECT_LT(engine::Distance(made.rig->transform().position(), made.vehicle->WorldBoundsCenter()),
              1e-4f);

    // The reset must not have started a glide itself, or the one expected below could not be put
    // down to the trailer.
    ASSERT_FALSE(made.rig->IsSoftMoving());
    made.rig->CameraPresets[0].GetMaxLocalPosition = Vector3(0.0f, 5.0f, -15.0f);
    // Set before the event so that a listener reads the new size. With the default limits 5 and
    // 40, size 2 uses the small pose, while 20 lies about 43 % of the way to the large one.
    made.vehicle->size = 20.0f;
    made.vehicle->trailer.Invoke();
    world.Step();
    EXPECT_TRUE(made.rig->IsSoftMoving());
}

TEST(VehicleEvents, LettingGoStopsListeningToTheVehicle) {
    HeadlessWorld world;
    auto made = MakeCameraRig(world, RigOptions{});
    // Exactly one listener, so subscribing twice would fail here as well. None may remain after
    // letting go, or the vehicle would keep calling a rig that no longer follows it.
    EXPECT_EQ(made.vehicle->reset.size(), 1u);
    EXPECT_EQ(made.vehicle->trailer.size(), 1u);
    made.rig->Uninitialize();
    EXPECT_TRUE(made.vehicle->reset.empty());
    EXPECT_TRUE(made.vehicle->trailer.empty());
}

}  // namespace
