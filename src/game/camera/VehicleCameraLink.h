#pragma once

#include "game/camera/CameraVehicle.h"

#include "engine/core/Ref.h"

namespace game {

class VehicleController;

// Shows a drivable vehicle to the camera rig: sits next to the vehicle's
// controller and reads its measurements, camera anchors and wheelie record.
class VehicleCameraLink : public CameraVehicle {
public:
    // The vehicle's link, added on first use.
    static VehicleCameraLink* For(VehicleController& vehicle);

    float CurrentSpeed() const override;
    float SpeedInHour() const override;
    float FollowSize() const override;
    bool HasRigidbody() const override;
    engine::Vector3 WorldBoundsCenter() const override;
    const std::string& VehicleName() const override;
    engine::Transform* FirstBaseView() const override;
    engine::Transform* FirstPersonCameraPos() const override;
    engine::Transform* FirstPersonCameraPosTwo() const override;
    float Cam01() const override;
    float Cam002() const override;
    CameraWheelie Wheelie() const override;
    engine::Event<>& OnConnectTrailer() override;
    engine::Event<>& AfterResetVehicleAction() override;

private:
    VehicleController* vehicle() const;

    mutable engine::Ref<VehicleController> vehicle_;
    // What a link raises for a vehicle that cannot pull a trailer, or has no controller.
    engine::Event<> noTrailer_;
    engine::Event<> noReset_;
};

}  // namespace game
