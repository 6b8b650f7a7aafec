/*
 * Drives a camera rig that follows a vehicle through a list of views. FixedUpdate smooths the
 * change of speed; LateUpdate turns the rig, moves it to the target point, sets the field of view
 * and then places the camera parent inside the rig. Changing views starts a sequence that eases
 * the parent to the new view's local pose, and LateUpdate leaves the parent to it meanwhile.
 * LocalCameraPos is the shared resting place from which obstacles, shake and G-force are worked
 * out afresh, and RayDistance is how far obstacles are searched for. Initialize must bind a
 * vehicle before LateUpdate does anything.
 */
#include "game/camera/CameraController.h"

#include "game/camera/CameraLookInput.h"
#include "game/camera/ChangeViewButton.h"
#include "game/camera/PhysicsCameraProbe.h"
#include "game/camera/SurveillanceSwitch.h"
#include "game/camera/VehicleCameraMath.h"
#include "game/camera/WheelieAngleLabel.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/store/PrefsStore.h"
#include "engine/ui/Text.h"
#include "engine/vcam/CameraObstacleProbe.h"
#include "engine/vcam/VirtualCamera.h"
#include "engine/vcam/VirtualCameraSystem.h"

#include <string>

namespace game {

using engine::Mathf;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

namespace {

constexpr const char* kMainCameraTag = "MainCamera";
constexpr const char* kBikeName = "Bike";
// The view from which the surveillance camera is entered.
constexpr int kSurveillanceViewIndex = 2;
// The obstacle ray starts this far out of the follow point.
constexpr float kObstacleRayStart = 0.2f;

void HoldAtOrigin(Transform& child, Transform& holder) {
    child.SetParent(&holder, false);
    child.SetLocalPosition(engine::Vectors::zero);
    child.SetLocalRotation(engine::Quaternions::identity);
}

bool IsBikeVehicle(const CameraVehicle* vehicle) {
    return vehicle != nullptr && vehicle->VehicleName() == kBikeName;
}

}  // namespace

// The rig's walls are the physics world's fixed colliders, unless the world
// was given other camera obstacles already.
void CameraController::Awake() {
    Behaviour::Awake();
    engine::VirtualCameraSystem& cameras = engine::VirtualCameraSystem::Current();
    if (cameras.obstacleProbe() == nullptr) {
        cameras.SetObstacleProbe(std::make_shared<PhysicsCameraProbe>());
    }
    for (CameraPreset& preset : CameraPresets) {
        preset.Init();
    }
    ActivePresetIndex = 0;
    UpdateActiveCamera(true);
}

void CameraController::Start() {
    Behaviour::Start();
    if (Transform* root = CarRoot.get()) {
        StartPosition = root->localPosition();
    }
    // Initialize may have been called before Start; that binding is kept. With no vehicle at all
    // the rig switches itself off until Initialize activates it again.
    if (!IsInitialized()) {
        if (CameraVehicle* target = TargetVehicle.get()) {
            Initialize(target);
        } else {
            Uninitialize();
        }
    }
    if (ChangeViewButton* control = UserControl.get()) {
        changeViewHandle_ = control->OnChangeViewAction.Add([this] { SetNextCamera(); });
        // Remembered apart from UserControl, so that OnDestroy removes the handler from the
        // control it was added to, even if UserControl points elsewhere by then.
        subscribedControl_ = control;
    }
    layerMask = kRiderGroundMask;
    Head();
}

void CameraController::OnEnable() {
    Behaviour::OnEnable();
    Head();
}

void CameraController::OnDestroy() {
    if (ChangeViewButton* control = subscribedControl_.get()) {
        control->OnChangeViewAction.Remove(changeViewHandle_);
    }
    UnsubscribeVehicle();
    Behaviour::OnDestroy();
}

// Binding: the vehicle's own camera distances go into the first two views,
// the rig jumps to the vehicle, and the view chosen last time comes back.
bool CameraController::Initialize(CameraVehicle* vehicle) {
    if (vehicle != nullptr) {
        // The distances must be in the presets before UpdateActiveCamera reads them further down.
        ApplyPresetDistances(*vehicle);
    }
    UnsubscribeVehicle();
    if (IsInitialized()) {
        Uninitialize();
    }
    // Comes after Uninitialize, which switches the rig off. A null vehicle therefore still
    // releases the old one and leaves the rig active but unbound, with false as the result.
    gameObject()->SetActive(true);
    vehicle_ = vehicle;
    if (vehicle == nullptr) {
        engine::Log::Error("Error initialize player: Car is null");
        return false;
    }
    // Drops the cached target point, which may have been worked out for the previous vehicle in
    // this same frame.
    CurrentFrame = -1;
    SubscribeVehicle();
    ResetPivots();
    transform().SetPositionAndRotation(TargetPoint(), vehicle->transform().rotation());
    FindMainCamera();
    if (engine::VirtualCamera* lens = VirtualCamera.get()) {
        PreInitializedFOV = lens->lens.fieldOfView;
    }
    ActivePresetIndex = StoredPresetIndex();
    UpdateActiveCamera(true);
    // Switching the rig on placed the head and the camera for the vehicle it
    // held before; now that this one and its view are known, they are placed again.
    Head();
    return true;
}

// The main camera is let go before the rig goes inactive, so that the walking
// view still has a live camera.
void CameraController::Uninitialize() {
    // The handlers go first, while subscribedVehicle_ still names the vehicle they were added to.
    UnsubscribeVehicle();
    if (engine::VirtualCamera* lens = VirtualCamera.get()) {
        lens->lens.fieldOfView = PreInitializedFOV;
    }
    vehicle_.Reset();
    if (engine::Camera* camera = MainCamera.get();
        camera != nullptr && camera->transform().IsChildOf(transform())) {
        camera->transform().SetParent(nullptr, true);
    }
    gameObject()->SetActive(false);
}

const CameraPreset* CameraController::ActivePreset() const {
    if (ActivePresetIndex < 0 || ActivePresetIndex >= static_cast<int>(CameraPresets.size())) {
        return nullptr;
    }
    return &CameraPresets[static_cast<size_t>(ActivePresetIndex)];
}

// The index must lie within the list. A third-person view is usable even with no vehicle; a
// first-person one needs the vehicle's head point and CarRoot, which the first-person code then
// uses.
bool CameraController::IsUsable(int presetIndex) const {
    const CameraPreset& preset = CameraPresets[static_cast<size_t>(presetIndex)];
    const CameraVehicle* vehicle = vehicle_.get();
    return !preset.IsFirstPerson ||
           (vehicle != nullptr && vehicle->FirstPersonCameraPos() != nullptr &&
            CarRoot.get() != nullptr);
}

bool CameraController::IsFirstPersonView() const {
    const CameraPreset* preset = ActivePreset();
    return preset != nullptr && preset->IsFirstPerson;
}

// IV, when set, overrides the bound vehicle for IsBike, and so for the seat and the standard field
// of view. TargetPoint and RotateFirstPerson test the bound vehicle itself instead.
CameraVehicle* CameraController::KindSource() const {
    if (CameraVehicle* chosen = IV.get()) {
        return chosen;
    }
    return vehicle_.get();
}

bool CameraController::IsBike() const {
    return IsBikeVehicle(KindSource());
}

float CameraController::FollowSize() const {
    const CameraVehicle* vehicle = vehicle_.get();
    return vehicle != nullptr ? vehicle->FollowSize() : 0.0f;
}

void CameraController::ApplyPresetDistances(const CameraVehicle& vehicle) {
    if (CameraPresets.size() > 0) {
        CameraPresets[0].GetMinLocalPosition.z = vehicle.Cam01();
    }
    if (CameraPresets.size() > 1) {
        CameraPresets[1].GetMinLocalPosition.z = vehicle.Cam002();
    }
}

void CameraController::ResetPivots() {
    if (Transform* horizontal = HorizontalRotation.get()) {
        horizontal->SetLocalRotation(engine::Quaternions::identity);
        horizontal->SetLocalPosition(engine::Vectors::zero);
    }
    if (Transform* vertical = VerticalRotation.get()) {
        vertical->SetLocalRotation(engine::Quaternions::identity);
    }
}

void CameraController::FindMainCamera() {
    // Tries three sources in order: the engine's main camera, then a camera carrying the tag, and
    // last a new one made from the template.
    if (engine::Camera* main = engine::Camera::main()) {
        MainCamera = main;
        return;
    }
    for (engine::Camera* camera : FindObjectsOfType<engine::Camera>(true)) {
        if (camera->CompareTag(kMainCameraTag)) {
            MainCamera = camera;
            return;
        }
    }
    Transform* holder = CameraParentTransform.get();
    engine::GameObject* made =
        MainCameraTemplate.valid() ? Instantiate(MainCameraTemplate) : nullptr;
    engine::Camera* camera =
        made != nullptr ? made->GetComponentInChildren<engine::Camera>() : nullptr;
    if (camera == nullptr) {
        engine::Log::Error("CameraController '{}' found no main camera and cannot make one",
                           name());
        return;
    }
    // The camera may sit on a child of the new object, so both get the tag.
    made->SetTag(kMainCameraTag);
    camera->gameObject()->SetTag(kMainCameraTag);
    if (holder != nullptr) {
        HoldAtOrigin(made->transform(), *holder);
    }
    MainCamera = camera;
}

int CameraController::StoredPresetIndex() const {
    const engine::PrefsStore* store = Prefs.get();
    // Each player index has its own key. A number never stored reads as 0, and without a store the
    // current view stays. The result may lie outside the list; UpdateActiveCamera deals with that.
    return store != nullptr ? store->GetInt(kCameraIndexKey + std::to_string(PlayerIndex), 0)
                            : ActivePresetIndex;
}

void CameraController::StorePresetIndex() const {
    if (engine::PrefsStore* store = Prefs.get()) {
        store->SetInt(kCameraIndexKey + std::to_string(PlayerIndex), ActivePresetIndex);
    }
}

void CameraController::SetFieldOfView(float fieldOfView) {
    if (engine::VirtualCamera* lens = VirtualCamera.get()) {
        lens->lens.fieldOfView = fieldOfView;
    }
}

void CameraController::SetStandardFieldOfView() {
    if (CameraPresets.empty()) {
        return;
    }
    const CameraPreset* active = ActivePreset();
    // A bike takes the active view's StandardFOV; other vehicles take that of view 0 whichever
    // view is active.
    const CameraPreset& source = (IsBike() && active != nullptr) ? *active : CameraPresets[0];
    SetFieldOfView(source.StandardFOV);
}

void CameraController::SubscribeVehicle() {
    // vehicle_ must be set before this call, as it is used without a null check.
    CameraVehicle* vehicle = vehicle_.get();
    trailerHandle_ = vehicle->OnConnectTrailer().Add([this] { SoftMoveCamera(); });
    resetHandle_ = vehicle->AfterResetVehicleAction().Add([this] { OnResetCar(); });
    subscribedVehicle_ = vehicle;
}

void CameraController::UnsubscribeVehicle() {
    if (CameraVehicle* vehicle = subscribedVehicle_.get()) {
        vehicle->OnConnectTrailer().Remove(trailerHandle_);
        vehicle->AfterResetVehicleAction().Remove(resetHandle_);
    }
    // Once this is cleared, a second call finds nothing to remove, so Initialize and Uninitialize
    // can both call this method in a row.
    subscribedVehicle_.Reset();
}

// A stored or scripted index outside the list falls back to the first view,
// and a view this vehicle cannot show passes on to the next one it can.
void CameraController::UpdateActiveCamera(bool fastCameraRotation) {
    if (CameraPresets.empty()) {
        return;
    }
    if (ActivePreset() == nullptr) {
        engine::Log::Warning("Camera view {} is not one of the {} views; using view 0",
                             ActivePresetIndex, CameraPresets.size());
        ActivePresetIndex = 0;
    }
    if (!IsUsable(ActivePresetIndex)) {
        // AdvanceView comes back here through TakeView and SoftMoveCamera, but with a view that
        // passes this test, so the nesting ends after one round.
        AdvanceView();
        return;
    }
    // With false the call only makes sure that the view can be shown; the soft move then does the
    // moving.
    if (!fastCameraRotation) {
        return;
    }
    const CameraPreset& preset = *ActivePreset();
    if (preset.EnableRotation) {
        ResetPivots();
    }
    Transform* parent = CameraParentTransform.get();
    if (preset.IsFirstPerson) {
        ResetCamera();
        LocalCameraPos = engine::Vectors::zero;
        // The camera sits in the head itself, so there is no line to check: ObstacleStop would get
        // a length of 0 - 0.2 and cast nothing.
        RayDistance = 0.0f;
    } else {
        LocalCameraPos = preset.GetLocalPosition(FollowSize());
        RayDistance = engine::Magnitude(LocalCameraPos);
    }
    if (parent != nullptr) {
        parent->SetLocalPosition(LocalCameraPos);
        parent->SetLocalRotation(preset.GetLocalRotation(FollowSize()));
    }
}

// With three views the cycle runs 0, 1, 2, the surveillance camera, 0.
void CameraController::SetNextCamera() {
    SurveillanceSwitch* surveillance = ThirdPersonCamera.get();
    if (surveillance != nullptr && ActivePresetIndex == kSurveillanceViewIndex) {
        // The first press in view 2 switches the surveillance camera on and leaves the index at 2.
        // The next press switches it off and goes on to the following view.
        if (!surveillance->SurveillanceEnabled()) {
            surveillance->OnVideoCamera();
            return;
        }
        surveillance->OffVideoCamera();
        // If it is still on after being told to stop, the press ends here and the view does not
        // change under it.
        if (surveillance->SurveillanceEnabled()) {
            return;
        }
    }
    AdvanceView();
}

// Looks at each other view once at most, so that a vehicle that can show
// none of them leaves the view as it is instead of searching for ever.
void CameraController::AdvanceView() {
    const int count = static_cast<int>(CameraPresets.size());
    for (int step = 1; step <= count; ++step) {
        // The remainder keeps the sign of a negative index in C++, hence the second step: with
        // three views, index -5 and step 1 give -4, then -1, then 2. The last step comes back to
        // the current view itself. With no views the loop does not run, so nothing is divided by
        // zero.
        const int candidate = ((ActivePresetIndex + step) % count + count) % count;
        if (IsUsable(candidate)) {
            TakeView(candidate);
            return;
        }
    }
    if (count > 0) {
        engine::Log::Warning("CameraController '{}' has no camera view this vehicle can show",
                             name());
    }
}

void CameraController::TakeView(int presetIndex) {
    ActivePresetIndex = presetIndex;
    if (Transform* horizontal = HorizontalRotation.get()) {
        horizontal->SetLocalPosition(engine::Vectors::zero);
    }
    StorePresetIndex();
    if (presetIndex == kSurveillanceViewIndex) {
        ResetCamera();
    }
    SoftMoveCamera();
    // SoftMoveCamera ends by setting 90 or 60 degrees, so the standard field of view has to be set
    // after it to take effect. In views with EnableRotation, LateUpdate then replaces it by one
    // that depends on speed.
    SetStandardFieldOfView();
}

void CameraController::SoftMoveCamera() {
    SoftMoveCamera(true);
    Head();
    // Head has just set the standard field of view; this overrides it, and must therefore come
    // last.
    SetFieldOfView(IsFirstPersonView() ? 90.0f : 60.0f);
}

void CameraController::SoftMoveCamera(bool needCheckObstacles) {
    UpdateActiveCamera(false);
    // Stopped only after UpdateActiveCamera, which may have passed on to another view and started
    // a sequence of its own. Otherwise two sequences would move the same parent.
    softMoveCameraSequence_.Stop();
    if (ActivePreset() == nullptr || CameraParentTransform.get() == nullptr) {
        return;
    }
    softMoveCameraSequence_ = StartSequence(SoftMove(needCheckObstacles));
}

engine::Sequence CameraController::SoftMove(bool needCheckObstacles) {
    // The preset is copied because the sequence runs over many frames, during which the active
    // view may change. The target pose is likewise fixed at the start.
    const CameraPreset preset = *ActivePreset();
    const Vector3 targetPosition = preset.GetLocalPosition(FollowSize());
    const Quaternion targetRotation = preset.GetLocalRotation(FollowSize());
    // The eased pose is kept in these variables and not read back from the parent, whose position
    // also takes obstacle, shake and G-force changes that would otherwise leak into the next step.
    Vector3 position = CameraParentTransform->localPosition();
    Quaternion rotation = CameraParentTransform->localRotation();
    // Fetched again after each wait, since the parent may have been destroyed in between; the
    // sequence then ends.
    while (Transform* parent = CameraParentTransform.get()) {
        // The squared distance limit equals 0.00001 units. A quaternion and its negative are the
        // same rotation, hence the absolute value of the dot product.
        const bool arrived = engine::SqrMagnitude(position - targetPosition) < 1e-10f &&
                             Mathf::Abs(engine::Dot(rotation, targetRotation)) > 0.999999f;
        if (arrived) {
            RayDistance = engine::Magnitude(parent->localPosition()) + DistanceToObstacle;
            co_return;
        }
        // A share of the remaining way, so the movement slows down as it arrives: at a
        // ChangeCameraSpeed of 2 and a frame of 0.02 s it is 0.08. Clamping stops a long frame
        // from overshooting.
        const float share = Mathf::Clamp01(ChangeCameraSpeed * 2.0f * engine::Time::deltaTime());
        position =
            preset.IsFirstPerson ? targetPosition : engine::Lerp(position, targetPosition, share);
        rotation =
            preset.IsFirstPerson ? targetRotation : engine::Lerp(rotation, targetRotation, share);
        parent->SetLocalPosition(position);
        parent->SetLocalRotation(rotation);
        LocalCameraPos = position;
        // The extra DistanceToObstacle lets the ray reach past the resting place, so that a wall
        // just behind the camera is noticed too.
        RayDistance = engine::Magnitude(position) + DistanceToObstacle;
        // G-force is left out when an obstacle has set the position, as it could push the camera
        // back into it.
        if (!needCheckObstacles || !CheckObstacles()) {
            ApplyGForce();
        }
        co_await engine::NextFrame();
    }
}

void CameraController::ResetCamera() {
    Transform* root = CarRoot.get();
    if (root == nullptr) {
        return;
    }
    // Cleared first, because the wheelie anchor, the stored angles and the rig all copy the world
    // rotation that results.
    root->SetLocalRotation(engine::Quaternions::identity);
    if (Transform* anchor = Wheelie().Root) {
        anchor->SetRotation(root->rotation());
    }
    NewEulerRotation = root->eulerAngles();
    transform().SetRotation(root->rotation());
}

void CameraController::OnResetCar() {
    // Views without EnableRotation get no position from LateUpdate, so the rig is moved here for
    // them as well.
    transform().SetPosition(TargetPoint());
    const CameraPreset* preset = ActivePreset();
    if (preset != nullptr && preset->EnableRotation) {
        UpdateActiveCamera(true);
    }
}

void CameraController::Head() {
    Transform* root = CarRoot.get();
    // Without a first-person holder the camera hangs directly on CarRoot.
    Transform* firstPersonHolder = FirstPerson.get() != nullptr ? FirstPerson.get() : root;
    Transform* holder = IsFirstPersonView() ? firstPersonHolder : Pivo.get();
    if (engine::Camera* camera = MainCamera.get(); camera != nullptr && holder != nullptr) {
        HoldAtOrigin(camera->transform(), *holder);
    }
    Transform* seats = root != nullptr ? root->parent() : nullptr;
    // CarRoot takes its local position from a sibling, child 1 for a bike and child 2 otherwise.
    // With too few children it stays where it is.
    const int seat = IsBike() ? 1 : 2;
    if (seats != nullptr && seat < seats->childCount()) {
        root->SetLocalPosition(seats->GetChild(seat)->localPosition());
    }
    SetStandardFieldOfView();
}

CameraWheelie CameraController::Wheelie() const {
    const CameraVehicle* vehicle = vehicle_.get();
    return vehicle != nullptr ? vehicle->Wheelie() : CameraWheelie{};
}

engine::Vector3 CameraController::TargetPoint() {
    const int frame = engine::Time::frameCount();
    // Worked out once per frame, so callers within a frame share one point. Setting CurrentFrame
    // to -1 forces a new one.
    if (CurrentFrame == frame) {
        return targetPoint_;
    }
    CurrentFrame = frame;
    const CameraVehicle* vehicle = vehicle_.get();
    if (vehicle == nullptr || !vehicle->HasRigidbody()) {
        // With nothing to follow the rig's own position is the target, so it stays put.
        targetPoint_ = transform().position();
    } else if (Transform* head = vehicle->FirstPersonCameraPos();
               IsFirstPersonView() && head != nullptr) {
        targetPoint_ = head->position();
    } else {
        targetPoint_ = vehicle->WorldBoundsCenter();
        const Transform* baseView = vehicle->FirstBaseView();
        // A bike takes only x and z from its base view; the height remains that of the bounds
        // centre.
        if (IsBikeVehicle(vehicle) && baseView != nullptr) {
            targetPoint_.x = baseView->position().x;
            targetPoint_.z = baseView->position().z;
        }
    }
    return targetPoint_;
}

void CameraController::FixedUpdate() {
    const CameraVehicle* vehicle = vehicle_.get();
    const CameraPreset* preset = ActivePreset();
    if (vehicle == nullptr || preset == nullptr) {
        return;
    }
    const float speed = vehicle->CurrentSpeed();
    // Moves CarSpeedDelta towards the speed change of one physics step. With GForceLerp 0.5, going
    // from 10 to 12 raises it from 0 to 1, and a further step at 12 lowers it to 0.5. Running in
    // the fixed step keeps the result independent of the frame rate.
    CarSpeedDelta += (speed - PrevCarSpeed - CarSpeedDelta) * Mathf::Clamp01(preset->GForceLerp);
    PrevCarSpeed = speed;
}

void CameraController::LateUpdate() {
    CameraVehicle* vehicle = vehicle_.get();
    if (vehicle == nullptr) {
        return;
    }
    const CameraWheelie wheelie = vehicle->Wheelie();
    // Shown before the early return, so the label also works in views that do not rotate.
    ShowWheelieAngle(wheelie);
    const CameraPreset* preset = ActivePreset();
    if (preset == nullptr || !preset->EnableRotation) {
        return;
    }
    // The helpers from here on use the vehicle and the active preset without null checks and rely
    // on the tests above. The rig must be turned and moved before CheckObstacles, which casts from
    // its position.
    UpdateRotation(wheelie);
    UpdatePosition(wheelie);
    const bool firstPerson = preset->IsFirstPerson;
    SetFieldOfView(VehicleCameraMath::SpeedFieldOfView(vehicle->CurrentSpeed(), firstPerson));
    if (!IsSoftMoving() && !firstPerson) {
        if (!CheckObstacles()) {
            ApplyGForce();
        }
        // The shake worked out here is applied by CheckObstacles in the next frame.
        UpdateEffects();
    }
}

void CameraController::ShowWheelieAngle(const CameraWheelie& wheelie) {
    engine::Text* label = AngleText.get();
    if (wheelie.View == nullptr || label == nullptr) {
        return;
    }
    const WheelieAngleLabel shown = WheelieAngleLabel::ForPitch(wheelie.View->localEulerAngles().x);
    label->SetEnabled(shown.visible);
    if (shown.visible) {
        label->text = shown.text;
        label->color = shown.color;
    }
}

void CameraController::UpdateRotation(const CameraWheelie& wheelie) {
    const CameraLookInput* look = mTouchPad.get();
    // A drag wins over the automatic turning and the side view.
    if (look != nullptr && look->isRotatingWithMouse) {
        TurnByHand(*look);
        return;
    }
    UpdateSideView(wheelie);
    if (IsFirstPersonView()) {
        RotateFirstPerson(wheelie);
    } else {
        RotateThirdPerson(wheelie);
    }
}

void CameraController::TurnByHand(const CameraLookInput& look) {
    Transform* root = CarRoot.get();
    // First person starts from CarRoot's local angles, because CameraFixa limits the look relative
    // to the vehicle; third person starts from the rig's world angles.
    NewEulerRotation = (IsFirstPersonView() && root != nullptr) ? root->localEulerAngles()
                                                                : transform().eulerAngles();
    const float gain =
        VehicleCameraMath::DragGain(Menu.Sensitivity) * ActivePreset()->SetRotationSpeed;
    NewEulerRotation.x += gain * look.OutputVector.y;
    NewEulerRotation.y += gain * look.OutputVector.x;
    CameraFixa();
    // A drag also ends the side view and restarts its three-second count.
    TimeFixed = 0.0f;
    BoolCameraFixa = false;
}

// After more than three seconds of wheelie the view swings to the side by
// itself, unless the fixed-camera setting forbids it.
void CameraController::UpdateSideView(const CameraWheelie& wheelie) {
    if (!BoolCameraFixa && !Menu.BoolController) {
        // A dip to 0.2 or below restarts the count, so the three seconds must be unbroken. Once
        // the side view is on, this block is skipped and the end of the wheelie does not clear it.
        if (wheelie.Map > 0.2f) {
            TimeFixed += engine::Time::deltaTime();
            BoolCameraFixa = TimeFixed > 3.0f;
        } else {
            TimeFixed = 0.0f;
        }
    }
    if (BoolCameraFixa && Menu.BoolController) {
        BoolCameraFixa = false;
    }
}

// The head looks along the vehicle, pitched further down in a deep wheelie.
void CameraController::RotateFirstPerson(const CameraWheelie& wheelie) {
    Transform* root = CarRoot.get();
    const CameraVehicle* vehicle = vehicle_.get();
    const Vector3 travel =
        engine::EulerAngles(engine::LookRotation(vehicle->transform().forward()));
    const bool deepWheelie = IsBikeVehicle(vehicle) && wheelie.MapAngle > 0.4f;
    // From 0.4 to 1 the angle is rescaled to 0 to 1: a MapAngle of 0.7 gives half of CamjustedA.
    // Otherwise CamjustedB applies as it stands.
    const float pitchOffset =
        deepWheelie ? (wheelie.MapAngle - 0.4f) / 0.6f * wheelie.CamjustedA : wheelie.CamjustedB;
    const float dt = engine::Time::deltaTime();
    // Eases between the two offsets, which would otherwise jump when the wheelie passes 0.4. A
    // frame of 0.02 s covers 4 % of the gap.
    LerpMap += (pitchOffset - LerpMap) * Mathf::Clamp01(2.0f * dt);
    // Roll is zero, so the horizon stays level however far the vehicle leans.
    const Quaternion head = engine::Euler(travel.x + LerpMap, travel.y, 0.0f);
    root->SetRotation(head);
    if (wheelie.Root != nullptr) {
        wheelie.Root->SetRotation(head);
    }
    transform().SetRotation(engine::Lerp(transform().rotation(), root->rotation(),
                                         ActivePreset()->SetRotationSpeed * dt * 5.0f));
}

// Behind the vehicle the view holds the hand-set direction for a while after a
// drag (and at a standstill), else turns with the vehicle, or 25 degrees to the
// side in the wheelie side view.
void CameraController::RotateThirdPerson(const CameraWheelie& wheelie) {
    const CameraVehicle* vehicle = vehicle_.get();
    const float dt = engine::Time::deltaTime();
    // Only the yaw gets a new target below; keeping the rig's own pitch preserves what a drag has
    // set.
    NewEulerRotation = transform().eulerAngles();
    const bool hold =
        !BoolCameraFixa && (rotationCooldownTimer > 0.1f || vehicle->SpeedInHour() < 0.1f);
    float targetYaw = VehicleCameraMath::Yaw(vehicle->transform().forward());
    if (hold) {
        if (Menu.NewCameraFixa) {
            // CameraFixa sets the cooldown back to 5 each time, so with this setting the hold does
            // not run out while it stays on.
            CameraFixa();
            return;
        }
        // With BoolController on the timer stands still and the view goes on holding. Otherwise a
        // hold begun at 5 lasts about 4.9 seconds of driving.
        if (!Menu.BoolController) {
            rotationCooldownTimer -= dt;
        }
        // CameraFixa copied CarRoot's rotation to this anchor, so its yaw is the direction to
        // hold. Without an anchor the rig's present yaw serves.
        targetYaw = wheelie.Root != nullptr ? VehicleCameraMath::Yaw(wheelie.Root->forward())
                                            : NewEulerRotation.y;
    } else if (BoolCameraFixa) {
        // Refilled during the side view, so that the view first holds when that ends instead of
        // swinging back at once.
        rotationCooldownTimer = 5.0f;
        targetYaw += NewStateInt == 1 ? -25.0f : 25.0f;
    }
    const Quaternion target = engine::Euler(NewEulerRotation.x, targetYaw, 0.0f);
    transform().SetRotation(
        engine::Lerp(transform().rotation(), target, ActivePreset()->SetRotationSpeed * dt));
}

void CameraController::UpdatePosition(const CameraWheelie& wheelie) {
    const CameraVehicle* vehicle = vehicle_.get();
    const CameraPreset& preset = *ActivePreset();
    Transform* root = CarRoot.get();
    const bool firstPerson = preset.IsFirstPerson && root != nullptr;
    Vector3 base = firstPerson ? root->position() : TargetPoint();
    if (preset.VelocityMultiplier > 0.0f) {
        // Moves the target ahead of the vehicle with speed: at 50 and a multiplier of 2 by 0.5 * 2
        // = 1 unit. From 100 upwards the lead no longer grows.
        base += Mathf::Clamp01(vehicle->CurrentSpeed() / 100.0f) * vehicle->transform().forward() *
                preset.VelocityMultiplier;
    }
    const Transform* secondHead = vehicle->FirstPersonCameraPosTwo();
    if (firstPerson && secondHead != nullptr && Menu.PrimeirapessoaV2) {
        const float target = wheelie.Manobras ? 1.0f : 0.4f;
        // The blend settles at 1, the normal head position, while Manobras is set, and at 0.4
        // otherwise, which is 40 % of the way from the second head to the normal one.
        LigaPrimeiraPes +=
            (target - LigaPrimeiraPes) * Mathf::Clamp01(5.0f * engine::Time::deltaTime());
        base = engine::Lerp(secondHead->position(), base, Mathf::Clamp01(LigaPrimeiraPes));
    }
    // The base is worked out anew each frame, so the vibration does not add up in the rig's
    // position.
    transform().SetPosition(base + Vibration());
}

engine::Vector3 CameraController::Vibration() const {
    return VehicleCameraMath::SpeedVibration(vehicle_->CurrentSpeed(), engine::Time::time(),
                                             minVibrationSpeed, maxVibrationSpeed,
                                             maxVibrationIntensity);
}

// Applies the hand-set angles, within limits that keep the view on the road.
void CameraController::CameraFixa() {
    // The limits below lie on both sides of zero and need signed angles: a pitch of 350 would be
    // cut to 40 instead of counting as -10.
    NewEulerRotation = VehicleCameraMath::SignedAngles(NewEulerRotation);
    // Makes RotateThirdPerson hold this direction after the drag has ended.
    rotationCooldownTimer = 5.0f;
    const float dt = engine::Time::deltaTime();
    Transform* root = CarRoot.get();
    const Transform* anchorSource = root;
    if (IsFirstPersonView() && root != nullptr) {
        NewEulerRotation.x = Mathf::Clamp(NewEulerRotation.x, -30.0f, 40.0f);
        NewEulerRotation.y = Mathf::Clamp(NewEulerRotation.y, -55.0f, 55.0f);
        NewEulerRotation.z = Mathf::Clamp(NewEulerRotation.z, -30.0f, 30.0f);
        // The limits are relative to the vehicle because the angles are set as local ones. The rig
        // then eases after CarRoot, by 16 % of the gap in a frame of 0.02 s.
        root->SetLocalRotation(engine::Euler(NewEulerRotation));
        transform().SetRotation(engine::Lerp(transform().rotation(), root->rotation(), dt * 8.0f));
    } else {
        // Only the pitch is limited here; the view may circle the vehicle freely. The rig turns at
        // once and CarRoot follows gradually.
        NewEulerRotation.x = Mathf::Clamp(NewEulerRotation.x, -20.0f, 70.0f);
        transform().SetRotation(engine::Euler(NewEulerRotation));
        if (root != nullptr) {
            const Quaternion along =
                engine::LookRotation(transform().forward(), engine::Vectors::up);
            root->SetRotation(engine::Lerp(root->rotation(), along, dt * 8.0f));
        }
    }
    if (Transform* anchor = Wheelie().Root; anchor != nullptr && anchorSource != nullptr) {
        // RotateThirdPerson reads the held yaw from this anchor, so it has to follow CarRoot here.
        anchor->SetRotation(anchorSource->rotation());
    }
}

// A ray from the follow point towards the view's resting place finds the
// nearest fixed obstacle; triggers and moving bodies never pull the camera in.
bool CameraController::CheckObstacles() {
    Transform* parent = CameraParentTransform.get();
    if (parent == nullptr) {
        return false;
    }
    const CameraPreset* preset = ActivePreset();
    if (preset != nullptr && preset->CheckObstacles) {
        if (const std::optional<Vector3> blocked = ObstacleStop(*parent)) {
            parent->SetPosition(*blocked);
            // True tells the caller that an obstacle decided the position and that G-force must be
            // left out.
            return true;
        }
    }
    // Starts again from the resting place, which also removes the last G-force offset. ApplyGForce
    // subtracts from the current position, so without this the offsets would pile up.
    parent->SetLocalPosition(LocalCameraPos + CurrentShakeCameraPos);
    return false;
}

std::optional<engine::Vector3> CameraController::ObstacleStop(const Transform& parent) const {
    const engine::CameraObstacleProbe* probe =
        engine::VirtualCameraSystem::Current().obstacleProbe();
    // With a RayDistance of 5 the ray starts 0.2 out and is 4.8 long, ending 5 units from the rig.
    const float length = RayDistance - kObstacleRayStart;
    if (probe == nullptr || length <= 0.0f) {
        return std::nullopt;
    }
    const Vector3 rig = transform().position();
    // Uses LocalCameraPos and not the parent's present position, which may already be pulled in or
    // shaken and would bend the ray.
    const Vector3 resting = parent.parent() != nullptr
                                ? parent.parent()->TransformPoint(LocalCameraPos)
                                : LocalCameraPos;
    const Vector3 direction = engine::Normalized(resting - rig);
    // The resting place coincides with the rig, so there is no direction to cast in.
    if (engine::SqrMagnitude(direction) == 0.0f) {
        return std::nullopt;
    }
    const std::optional<float> hit =
        probe->Cast(rig + direction * kObstacleRayStart, direction, 0.0f, length, ObstacleMask);
    if (!hit) {
        return std::nullopt;
    }
    // The hit is measured from the ray's start, so 0.2 is added. With a DistanceToObstacle of 0.5,
    // a hit at 2.8 lies 3 from the rig and puts the camera at 2.5. A hit at 0.1 lies 0.3 away, and
    // the camera goes to the rig itself instead of behind it.
    const float fromRig = kObstacleRayStart + *hit;
    return fromRig < DistanceToObstacle ? rig : rig + direction * (fromRig - DistanceToObstacle);
}

void CameraController::ApplyGForce() {
    const CameraPreset* preset = ActivePreset();
    Transform* parent = CameraParentTransform.get();
    if (preset == nullptr || parent == nullptr || !preset->EnableGForceOffset) {
        return;
    }
    // The sign of the smoothed speed change picks the multiplier and the direction: speeding up
    // lowers z, braking raises it. A change of 0.5 with a multiplier of 0.2 lowers z by 0.1.
    const float multiplier =
        CarSpeedDelta > 0.0f ? preset->AccelerationGForceMultiplier : preset->BrakeGForceMultiplier;
    Vector3 local = parent->localPosition();
    local.z -= CarSpeedDelta * multiplier;
    parent->SetLocalPosition(local);
}

// The shake wanders between random targets, wider and faster with speed.
void CameraController::UpdateEffects() {
    const CameraPreset* preset = ActivePreset();
    const CameraVehicle* vehicle = vehicle_.get();
    if (preset == nullptr || vehicle == nullptr || !preset->EnableShake) {
        CurrentShakeCameraPos = engine::Vectors::zero;
        return;
    }
    const float speed = vehicle->CurrentSpeed();
    const float range = preset->MaxSpeedForMaxShake - preset->MinSpeedForStartShake;
    // With a start speed of 50 and full shake at 150, a speed of 100 gives 0.5. An empty or
    // reversed range counts as full shake, which avoids dividing by zero.
    float k = range > 0.0f ? Mathf::Clamp01((speed - preset->MinSpeedForStartShake) / range) : 1.0f;
    if (speed < preset->MinSpeedForStartShake) {
        TargetShakeCameraPos = engine::Vectors::zero;
        // Below the start speed k would be 0 and freeze the camera off centre; at 1 it glides back
        // to the middle at full ShakeSpeed.
        k = 1.0f;
    } else if (engine::SqrMagnitude(CurrentShakeCameraPos - TargetShakeCameraPos) < 1e-10f) {
        // A new target is drawn only once the last one is reached, so the camera moves without
        // jumps.
        const engine::Vector2 radius = preset->ShakeCameraRadius;
        TargetShakeCameraPos = Vector3(k * engine::Random::Range(-radius.x, radius.x),
                                       k * engine::Random::Range(-radius.y, radius.y), 0.0f);
    }
    CurrentShakeCameraPos = engine::MoveTowards(CurrentShakeCameraPos, TargetShakeCameraPos,
                                                k * preset->ShakeSpeed * engine::Time::deltaTime());
}

}  // namespace game
