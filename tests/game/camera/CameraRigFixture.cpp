/*
 * Builds the scene that the camera rig tests share. MakeCameraRig creates the vehicle, the rider's
 * seats, the rig's chain of pivots, the main camera and the virtual camera, and links them to the
 * controller, all between BeginConstruction and EndConstruction. One frame then runs before the
 * scene is handed out. The options decide which views and optional parts exist, and the returned
 * pointers do not own what they point to.
 */
#include "CameraRigFixture.h"

#include "game/camera/ChangeViewButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace camera_test {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// Goes through the transform, so the point moves and turns with the vehicle. Unturned at (10, 0,
// 5), it is (10, 0.6, 5).
engine::Vector3 StandInVehicle::WorldBoundsCenter() const {
    return transform().TransformPoint(Vector3(0.0f, 0.6f, 0.0f));
}

namespace {

Transform& MakeChild(const char* name, Transform& parent, Vector3 localPosition = Vector3(0.0f)) {
    Transform& child = GameObject::Create(name)->transform();
    child.SetParent(&parent, false);
    // Set after parenting, so the position counts from the parent and not from the world origin.
    child.SetLocalPosition(localPosition);
    return child;
}

StandInVehicle* MakeVehicle(const RigOptions& options) {
    auto* vehicle = GameObject::Create("Vehicle")->AddComponent<StandInVehicle>();
    vehicle->vehicleName = options.vehicleName;
    Transform& body = vehicle->transform();
    // Without a head point the reference stays empty and FirstPersonCameraPos returns null.
    if (options.vehicleHasHead) {
        vehicle->head = &MakeChild("FirstPersonCameraPos", body, Vector3(0.0f, 1.4f, 0.0f));
    }
    vehicle->wheelie.View = &MakeChild("View", body);
    vehicle->wheelie.Root = &MakeChild("Root", body);
    return vehicle;
}

// The rider's head point under its seats: child 1 on a motorcycle, 2 in a car.
Transform& MakeCarRoot(Transform& vehicle) {
    Transform& seats = MakeChild("Seats", vehicle);
    // The order of creation fixes the child indices: CarRoot is 0, BikeSeat 1 and CarSeat 2.
    // Another child placed before the seats would shift them.
    Transform& carRoot = MakeChild("CarRoot", seats);
    MakeChild("BikeSeat", seats, Vector3(0.0f, 1.4f, -0.1f));
    MakeChild("CarSeat", seats, Vector3(-0.4f, 1.1f, 0.2f));
    return carRoot;
}

game::CameraPreset MakeView(Transform& markerParent, bool firstPerson, bool checkObstacles,
                            int index) {
    game::CameraPreset view;
    view.PresetName = "View" + std::to_string(index);
    view.IsFirstPerson = firstPerson;
    // A first-person view is exempt from the obstacle check whatever the options say.
    view.CheckObstacles = checkObstacles && !firstPerson;
    view.EnableRotation = true;
    // Differs from view to view, 50, 55 and 60 for the first three, so that they can be told
    // apart.
    view.StandardFOV = 50.0f + 5.0f * static_cast<float>(index);
    // There is no large marker, so the vehicle's size does not change the pose until a test
    // supplies one.
    view.MinCameraLocalPosition = &MakeChild("MinMarker", markerParent, Vector3(0.0f, 1.5f, -3.0f));
    return view;
}

}  // namespace

CameraRig MakeCameraRig(testing_support::HeadlessWorld& world, const RigOptions& options) {
    // The controller's fields are filled in long after AddComponent, so construction has to stay
    // open until the last of them is set.
    world.runtime().BeginConstruction();
    CameraRig made;
    made.vehicle = MakeVehicle(options);
    made.carRoot = &MakeCarRoot(made.vehicle->transform());

    GameObject* rigObject = GameObject::Create("VehicleCameraRig");
    Transform& horizontal = MakeChild("HorizontalRotation", rigObject->transform());
    Transform& vertical = MakeChild("VerticalRotation", horizontal);
    made.cameraParent = &MakeChild("CameraParent", vertical);
    Transform& pivo = MakeChild("Pivo", *made.cameraParent);

    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    made.mainCamera = cameraObject->AddComponent<engine::Camera>();
    // A cut without duration lets the main camera take over the virtual camera's values at once,
    // so tests can compare both after a single frame.
    cameraObject->AddComponent<engine::CameraBrain>()->defaultBlend = {engine::BlendStyle::Cut,
                                                                       0.0f};
    made.lens = GameObject::Create("VehicleVirtualCamera")->AddComponent<engine::VirtualCamera>();

    made.rig = rigObject->AddComponent<game::CameraController>();
    game::CameraController& rig = *made.rig;
    for (size_t i = 0; i < options.firstPersonViews.size(); ++i) {
        rig.CameraPresets.push_back(MakeView(vertical, options.firstPersonViews[i],
                                             options.checkObstacles, static_cast<int>(i)));
    }
    rig.HorizontalRotation = &horizontal;
    rig.VerticalRotation = &vertical;
    rig.CameraParentTransform = made.cameraParent;
    rig.Pivo = &pivo;
    rig.CarRoot = made.carRoot;
    rig.VirtualCamera = made.lens;
    rig.Prefs = options.prefs;
    if (options.followStandIn) {
        rig.TargetVehicle = made.vehicle;
    }
    if (options.surveillance) {
        // Without this option the pointer in the result stays null.
        made.surveillance =
            GameObject::Create("ThirdPersonCamera")->AddComponent<StandInSurveillance>();
        rig.ThirdPersonCamera = made.surveillance;
    }
    if (options.changeViewButton) {
        rig.UserControl = GameObject::Create("Input")->AddComponent<game::ChangeViewButton>();
    }
    world.runtime().EndConstruction();
    // Tests receive a rig that has already run once, so anything that must be present in its first
    // frame has to be placed before this function is called.
    world.Step();
    return made;
}

}  // namespace camera_test
