#include "content/templates/DrivoMainCamera.h"
#include "content/templates/VehicleCameraRigTemplate.h"
#include "game/camera/CameraController.h"
#include "game/camera/CameraVehicle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/vcam/CameraBrain.h"
#include "engine/vcam/VirtualCamera.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using testing_support::HeadlessWorld;

// A car as the rig sees it: no first-person head point.
class ParkedCar : public game::CameraVehicle {
public:
    float CurrentSpeed() const override { return 0.0f; }
    float SpeedInHour() const override { return 0.0f; }
    float FollowSize() const override { return 4.5f; }
    bool HasRigidbody() const override { return true; }
    Vector3 WorldBoundsCenter() const override { return transform().position(); }
    const std::string& VehicleName() const override { return name_; }
    // With no first-person points the rig has to manage on null here, and it must still offer its
    // first-person preset.
    Transform* FirstBaseView() const override { return nullptr; }
    Transform* FirstPersonCameraPos() const override { return nullptr; }
    Transform* FirstPersonCameraPosTwo() const override { return nullptr; }
    // The two distances differ, so a preset that took the wrong one would fail the test.
    float Cam01() const override { return -6.0f; }
    float Cam002() const override { return -3.5f; }
    game::CameraWheelie Wheelie() const override { return {}; }
    engine::Event<>& OnConnectTrailer() override { return trailer_; }
    engine::Event<>& AfterResetVehicleAction() override { return reset_; }

private:
    // Kept as members because the accessors hand out references, which must stay valid as long as
    // the car does.
    std::string name_ = "Car";
    engine::Event<> trailer_;
    engine::Event<> reset_;
};

TEST(DrivoMainCamera, IsATaggedCameraWithABrain) {
    HeadlessWorld world;
    GameObject* made = engine::Object::Instantiate(content::DrivoMainCamera());
    EXPECT_TRUE(made->CompareTag("MainCamera"));
    EXPECT_NE(made->GetComponent<engine::CameraBrain>(), nullptr);
    EXPECT_EQ(engine::Camera::main(), made->GetComponent<engine::Camera>());
}

// In a scene without a main camera the rig makes one from the template, holds
// it on its pivot and its lens-only virtual camera rides above the walking ones.
TEST(VehicleCameraRigTemplate, FollowsACarWithItsOwnMainCamera) {
    HeadlessWorld world;
    auto* car = GameObject::Create("Car")->AddComponent<ParkedCar>();
    GameObject* rigObject = engine::Object::Instantiate(content::VehicleCameraRigTemplate());
    auto* rig = rigObject->GetComponent<game::CameraController>();
    ASSERT_NE(rig, nullptr);
    // The target is set before the first step, so the rig already knows its car when it first
    // runs.
    rig->TargetVehicle = car;
    world.Step(2);

    // An assertion that stops the test, since the lines below index presets 0 to 2.
    ASSERT_EQ(rig->CameraPresets.size(), 3u);
    EXPECT_TRUE(rig->CameraPresets[2].IsFirstPerson);
    EXPECT_EQ(rig->CameraPresets[0].GetMinLocalPosition.z, car->Cam01());
    EXPECT_EQ(rig->CameraPresets[1].GetMinLocalPosition.z, car->Cam002());
    EXPECT_EQ(GameObject::Find("CameraMarker"), nullptr);

    engine::Camera* main = engine::Camera::main();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->transform().parent(), rig->Pivo.get());
    EXPECT_EQ(main->GetComponent<engine::CameraBrain>()->activeVirtualCamera(),
              rig->VirtualCamera.get());
    // Without a body the virtual camera supplies only the lens; the place of the main camera comes
    // from the pivot it is parented to.
    EXPECT_FALSE(rig->VirtualCamera->hasBody());
    EXPECT_FLOAT_EQ(main->fieldOfView, rig->VirtualCamera->lens.fieldOfView);
}

}  // namespace
