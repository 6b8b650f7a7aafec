/*
 * Puts together the vehicle camera rig: nested pivots that turn the view, a virtual camera beside
 * them, and the controller that holds pointers to both. BuildRig makes the pivots first, because
 * the chase views hang their markers under the vertical one and the controller's fields point at
 * them. Everything pointed to inside the rig is a descendant of its root, so it lives as long as
 * the rig does.
 */
#include "content/templates/VehicleCameraRigTemplate.h"

#include "content/templates/DrivoMainCamera.h"
#include "game/camera/CameraController.h"
#include "game/camera/CameraLookInput.h"
#include "game/camera/ChangeViewButton.h"
#include "game/camera/VehicleCameraBinding.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/vcam/VirtualCamera.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// Above every walking camera: riding, the vehicle's shot wins.
constexpr int kRidingPriority = 20;

// Returns the transform and not the object, so that the result can serve directly as the parent of
// the next child.
Transform& Child(const char* name, Transform& parent) {
    Transform& child = GameObject::Create(name)->transform();
    child.SetParent(&parent, false);
    return child;
}

Transform& Marker(Transform& parent, Vector3 position, float pitch) {
    Transform& marker = Child("CameraMarker", parent);
    marker.SetLocalPosition(position);
    marker.SetLocalRotation(engine::Euler(pitch, 0.0f, 0.0f));
    return marker;
}

// The chase views' z comes from each vehicle's own camera distances.
game::CameraPreset ChaseView(const char* name, Transform& markers, Vector3 small, float smallPitch,
                             Vector3 large, float largePitch) {
    game::CameraPreset view;
    view.PresetName = name;
    view.CheckObstacles = true;
    view.EnableRotation = true;
    view.EnableGForceOffset = true;
    view.AccelerationGForceMultiplier = 4.0f;
    view.BrakeGForceMultiplier = 2.0f;
    // Each chase view gets two markers of its own, one for either end of its range. They all share
    // one name, so the preset has to keep pointers to tell them apart.
    view.MinCameraLocalPosition = &Marker(markers, small, smallPitch);
    view.MaxCameraLocalPosition = &Marker(markers, large, largePitch);
    return view;
}

// This view sets no markers, obstacle check or G-force values, so those keep the preset's
// defaults.
game::CameraPreset FirstPersonView() {
    game::CameraPreset view;
    view.PresetName = "First person";
    view.IsFirstPerson = true;
    view.EnableRotation = true;
    view.EnableShake = false;
    view.StandardFOV = 90.0f;
    return view;
}

GameObject* BuildRig() {
    GameObject* rigObject = GameObject::Create("VehicleCameraRig");
    // The vertical pivot sits inside the horizontal one, so turning sideways carries the tilt axis
    // along and the view tilts about its own side axis whatever its heading.
    Transform& horizontal = Child("HorizontalRotation", rigObject->transform());
    Transform& vertical = Child("VerticalRotation", horizontal);
    Transform& cameraParent = Child("CameraParent", vertical);
    Transform& pivo = Child("Pivo", cameraParent);

    // The camera hangs from the root and not from the pivots, so turning a pivot does not move it
    // by itself.
    auto* lens = Child("VehicleVirtualCamera", rigObject->transform())
                     .gameObject()
                     ->AddComponent<engine::VirtualCamera>();
    lens->priority = kRidingPriority;

    auto* rig = rigObject->AddComponent<game::CameraController>();
    // The order of these calls fixes each view's index: 0 is chase, 1 near chase and 2 first
    // person.
    rig->CameraPresets.push_back(ChaseView("Chase", vertical, Vector3(0.0f, 1.9f, -4.5f), 8.0f,
                                           Vector3(0.0f, 4.0f, -12.0f), 12.0f));
    rig->CameraPresets.push_back(ChaseView("Near chase", vertical, Vector3(0.0f, 1.5f, -2.5f), 6.0f,
                                           Vector3(0.0f, 3.0f, -8.0f), 10.0f));
    rig->CameraPresets.push_back(FirstPersonView());
    rig->HorizontalRotation = &horizontal;
    rig->VerticalRotation = &vertical;
    rig->CameraParentTransform = &cameraParent;
    rig->Pivo = &pivo;
    rig->VirtualCamera = lens;
    // The rider, the workshop sensors and what rays skip never block the view.
    rig->ObstacleMask = game::CameraController::kRiderGroundMask;
    rig->MainCameraTemplate = DrivoMainCamera();
    rig->mTouchPad = rigObject->AddComponent<game::CameraLookInput>();
    rig->UserControl = rigObject->AddComponent<game::ChangeViewButton>();
    // The binding is given the controller here, so it has to come after the controller is made.
    Child("PlayerBinding", rigObject->transform())
        .gameObject()
        ->AddComponent<game::VehicleCameraBinding>()
        ->Rig = rig;
    return rigObject;
}

}  // namespace

const engine::Template& VehicleCameraRigTemplate() {
    static const engine::Template made("VehicleCameraRig", BuildRig);
    return made;
}

}  // namespace content
