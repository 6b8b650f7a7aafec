/*
 * Answers the camera rig's questions by reading the VehicleController on the same object. For
 * finds or adds the link, and each getter then fetches the controller through vehicle() and reads
 * its present values, so only the reference is kept between calls. Without a controller the
 * getters fall back to zeros, null transforms, the link's own position and the link's own events,
 * which spares the rig a separate check.
 */
#include "game/camera/VehicleCameraLink.h"

#include "game/vehicle/CarController.h"
#include "game/vehicle/VehicleController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

namespace game {

// An existing link is reused, so taking the same vehicle again hands the rig the same component
// instead of stacking a second one.
VehicleCameraLink* VehicleCameraLink::For(VehicleController& vehicle) {
    auto* link = vehicle.GetComponent<VehicleCameraLink>();
    if (link == nullptr) {
        link = vehicle.gameObject()->AddComponent<VehicleCameraLink>();
    }
    return link;
}

// The controller on the same object; a link without one reads as a vehicle
// standing still with nothing to show.
VehicleController* VehicleCameraLink::vehicle() const {
    // The lookup is repeated while the reference is null, so a controller added after the link is
    // still found. The field is mutable because the const getters come through here.
    if (vehicle_.get() == nullptr) {
        vehicle_ = GetComponent<VehicleController>();
    }
    return vehicle_.get();
}

float VehicleCameraLink::CurrentSpeed() const {
    const VehicleController* controller = vehicle();
    return controller != nullptr ? controller->CurrentSpeed() : 0.0f;
}

float VehicleCameraLink::SpeedInHour() const {
    const VehicleController* controller = vehicle();
    return controller != nullptr ? controller->SpeedInHour() : 0.0f;
}

// A coupled trailer makes the whole train longer, so the view moves out.
float VehicleCameraLink::FollowSize() const {
    const VehicleController* controller = vehicle();
    if (controller == nullptr) {
        return 0.0f;
    }
    float size = controller->Size();
    // Only a car can have a trailer, and a null or non-vehicle trailer fails the inner cast and
    // adds nothing. A car of size 5 with a trailer of 12 gives 17, which moves a view with limits
    // 5 and 40 about a third of the way to its max pose.
    if (const auto* car = dynamic_cast<const CarController*>(controller)) {
        if (const auto* trailer = dynamic_cast<const VehicleController*>(car->ConnectedTrailer())) {
            size += trailer->Size();
        }
    }
    return size;
}

bool VehicleCameraLink::HasRigidbody() const {
    const VehicleController* controller = vehicle();
    return controller != nullptr && controller->RB() != nullptr;
}

engine::Vector3 VehicleCameraLink::WorldBoundsCenter() const {
    const VehicleController* controller = vehicle();
    // The bounds centre is in the vehicle's local space and has to be carried into world space.
    return controller != nullptr ? transform().TransformPoint(controller->Bounds().center)
                                 : transform().position();
}

const std::string& VehicleCameraLink::VehicleName() const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string kUnnamed;
    const VehicleController* controller = vehicle();
    return controller != nullptr ? controller->VehicleName : kUnnamed;
}

engine::Transform* VehicleCameraLink::FirstBaseView() const {
    const VehicleController* controller = vehicle();
    // The empty test must come before front(), which is undefined on an empty vector.
    if (controller == nullptr || controller->BaseViews.empty() ||
        controller->BaseViews.front().get() == nullptr) {
        return nullptr;
    }
    return &controller->BaseViews.front()->transform();
}

engine::Transform* VehicleCameraLink::FirstPersonCameraPos() const {
    const VehicleController* controller = vehicle();
    return controller != nullptr ? controller->FirstPersonCameraPos.get() : nullptr;
}

engine::Transform* VehicleCameraLink::FirstPersonCameraPosTwo() const {
    const VehicleController* controller = vehicle();
    return controller != nullptr ? controller->FirstPersonCameraPosTwo.get() : nullptr;
}

float VehicleCameraLink::Cam01() const {
    const VehicleController* controller = vehicle();
    return controller != nullptr ? controller->Cam01 : 0.0f;
}

float VehicleCameraLink::Cam002() const {
    const VehicleController* controller = vehicle();
    return controller != nullptr ? controller->Cam002 : 0.0f;
}

CameraWheelie VehicleCameraLink::Wheelie() const {
    // Starts from the struct's defaults, so without a controller the wheelie reads as zero with
    // null transforms.
    CameraWheelie wheelie;
    const VehicleController* controller = vehicle();
    if (controller == nullptr) {
        return wheelie;
    }
    // The result is a snapshot: the numbers do not follow later changes, so the caller has to ask
    // again. View and Root are borrowed pointers, not owned ones.
    const WheelieSetup& record = controller->Wheelie;
    wheelie.Map = record.Map;
    wheelie.MapAngle = record.MapAngle;
    wheelie.Manobras = record.Manobras;
    wheelie.CamjustedA = record.CamjustedA;
    wheelie.CamjustedB = record.CamjustedB;
    wheelie.View = record.View.get();
    wheelie.Root = record.Root.get();
    return wheelie;
}

engine::Event<>& VehicleCameraLink::OnConnectTrailer() {
    // Returns the car's own event by reference, so handlers attach to the one the car holds. For
    // other vehicles the fallback is a member, so the reference stays valid as long as the link
    // does.
    if (auto* car = dynamic_cast<CarController*>(vehicle())) {
        return car->OnConnectTrailer;
    }
    return noTrailer_;
}

engine::Event<>& VehicleCameraLink::AfterResetVehicleAction() {
    VehicleController* controller = vehicle();
    // Both branches are lvalues of the same type, so this yields a reference to the event itself
    // and not a copy.
    return controller != nullptr ? controller->AfterResetVehicleAction : noReset_;
}

}  // namespace game
