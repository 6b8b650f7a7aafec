#pragma once

#include "game/camera/CameraController.h"
#include "game/camera/CameraVehicle.h"
#include "game/camera/SurveillanceSwitch.h"

#include "engine/render/Camera.h"
#include "engine/store/PrefsStore.h"
#include "engine/vcam/CameraBrain.h"
#include "engine/vcam/VirtualCamera.h"
#include "support/HeadlessWorld.h"
#include "support/TempFolder.h"

#include <memory>
#include <string>
#include <vector>

namespace camera_test {

// A vehicle as the rig sees it, every value set by the test.
class StandInVehicle : public game::CameraVehicle {
public:
    float speed = 0.0f;
    float size = 2.0f;
    std::string vehicleName = "Bike";
    engine::Ref<engine::Transform> head;
    float cam01 = -4.0f;
    float cam002 = -2.5f;
    game::CameraWheelie wheelie;
    engine::Event<> trailer;
    engine::Event<> reset;

    float CurrentSpeed() const override { return speed; }
    float SpeedInHour() const override { return speed * 3.6f; }
    float FollowSize() const override { return size; }
    bool HasRigidbody() const override { return true; }
    engine::Vector3 WorldBoundsCenter() const override;
    const std::string& VehicleName() const override { return vehicleName; }
    engine::Transform* FirstBaseView() const override { return nullptr; }
    engine::Transform* FirstPersonCameraPos() const override { return head.get(); }
    engine::Transform* FirstPersonCameraPosTwo() const override { return nullptr; }
    float Cam01() const override { return cam01; }
    float Cam002() const override { return cam002; }
    game::CameraWheelie Wheelie() const override { return wheelie; }
    engine::Event<>& OnConnectTrailer() override { return trailer; }
    engine::Event<>& AfterResetVehicleAction() override { return reset; }
};

// The character camera's surveillance switch, as a flag.
class StandInSurveillance : public game::SurveillanceSwitch {
public:
    bool on = false;
    bool SurveillanceEnabled() const override { return on; }
    void OnVideoCamera() override { on = true; }
    void OffVideoCamera() override { on = false; }
};

struct RigOptions {
    std::string vehicleName = "Bike";
    bool vehicleHasHead = true;
    // Views in order: true for a first-person view.
    std::vector<bool> firstPersonViews{false, false, true};
    bool checkObstacles = true;
    bool surveillance = false;
    bool changeViewButton = false;
    // Off: the rig starts with nothing to follow and waits to be handed a vehicle.
    bool followStandIn = true;
    std::shared_ptr<engine::PrefsStore> prefs;
};

// The smallest scene of a followed vehicle: the vehicle with its head point
// and wheelie transforms, the rider's head point and seats, the rig with its
// pivots and views, the main camera with its brain and the rig's virtual camera.
struct CameraRig {
    StandInVehicle* vehicle = nullptr;
    game::CameraController* rig = nullptr;
    engine::Transform* cameraParent = nullptr;
    engine::Camera* mainCamera = nullptr;
    engine::VirtualCamera* lens = nullptr;
    StandInSurveillance* surveillance = nullptr;
    engine::Transform* carRoot = nullptr;
};

CameraRig MakeCameraRig(testing_support::HeadlessWorld& world, const RigOptions& options);

// A prefs store in its own temporary folder.
struct TempPrefs {
    testing_support::TempFolder folder;
    std::shared_ptr<engine::PrefsStore> store =
        std::make_shared<engine::PrefsStore>(folder / engine::PrefsStore::kFileName);
};

}  // namespace camera_test
