#pragma once

#include "game/camera/CameraPreset.h"
#include "game/camera/CameraVehicle.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/core/Template.h"
#include "engine/math/Vector.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Camera;
class PrefsStore;
class Text;
class Transform;
class VirtualCamera;
}  // namespace engine

namespace game {

class CameraLookInput;
class ChangeViewButton;
class SurveillanceSwitch;

// The pause menu's camera settings the rig reads.
struct VehicleCameraMenu {
    // "FixedCamera": the camera never swings to the side view by itself.
    bool BoolController = false;
    // "SetCameraV2": the second first-person camera style.
    bool PrimeirapessoaV2 = false;
    // Toggled by a long press: keep applying the hand-set angles.
    bool NewCameraFixa = false;
    // The look sensitivity slider.
    float Sensitivity = 6.0f;
};

// The vehicle camera rig: follows the player's vehicle with one of its views,
// cycles them on the change-view command, turns by hand, swings to a side
// view in a long wheelie, keeps the camera in front of walls, shakes and
// vibrates with speed, leans with acceleration and braking, and widens the
// field of view with speed.
//
// The rig object sits at the follow point facing the travel direction; its
// child CameraParentTransform carries the view's offset, the wall pull-in, the
// shake and the acceleration lean; Pivo under it holds the main camera. The
// rig's virtual camera is lens-only, so the camera brain sets only its field
// of view and the rig owns the pose.
class CameraController : public engine::Behaviour {
public:
    // Every layer but 2, 6, 9 and 10: the ground of the rider's hand and foot rays.
    static constexpr int32_t kRiderGroundMask = -1605;
    static constexpr const char* kCameraIndexKey = "CameraIndex";

    engine::Ref<engine::Text> AngleText;
    // Holds the main camera in first-person views; the head point when unset.
    engine::Ref<engine::Transform> FirstPerson;
    engine::Ref<engine::Transform> Pivo;
    // The vehicle whose kind picks the motorcycle or car layout; the followed
    // vehicle when unset.
    engine::Ref<CameraVehicle> IV;
    engine::Ref<CameraLookInput> mTouchPad;
    engine::Ref<ChangeViewButton> UserControl;
    std::vector<CameraPreset> CameraPresets;
    engine::Ref<engine::Transform> HorizontalRotation;
    engine::Ref<engine::Transform> VerticalRotation;
    engine::Ref<engine::Transform> CameraParentTransform;
    engine::Ref<engine::Camera> MainCamera;
    // Its lens field of view is written; the camera brain puts it on the main camera.
    engine::Ref<engine::VirtualCamera> VirtualCamera;
    engine::Ref<SurveillanceSwitch> ThirdPersonCamera;
    // The rider's head point and look direction; its parent's children 1 and
    // 2 mark where it sits on a motorcycle and in a car.
    engine::Ref<engine::Transform> CarRoot;
    // Made when the scene has no main camera.
    engine::Template MainCameraTemplate;
    // Where the chosen view is kept; without one the choice lasts the run.
    std::shared_ptr<engine::PrefsStore> Prefs;
    VehicleCameraMenu Menu;
    // The rider's side for the wheelie side view (1 swings left), from the mediator.
    int NewStateInt = 0;
    // The vehicle bound before the first frame.
    engine::Ref<CameraVehicle> TargetVehicle;

    float ChangeCameraSpeed = 5.0f;
    int32_t ObstacleMask = engine::LayerMask::kDefaultQueryMask;
    float DistanceToObstacle = 0.1f;
    int ActivePresetIndex = -1;
    int CurrentFrame = 0;
    float CarSpeedDelta = 0.0f;
    float PrevCarSpeed = 0.0f;
    int PlayerIndex = 0;
    float PreInitializedFOV = 0.0f;
    engine::Vector3 LocalCameraPos{0.0f};
    engine::Vector3 CurrentShakeCameraPos{0.0f};
    engine::Vector3 TargetShakeCameraPos{0.0f};
    float RayDistance = 0.0f;
    int32_t layerMask = -1;
    float rotationCooldownTimer = 3.0f;
    engine::Vector3 NewEulerRotation{0.0f};
    float LigaPrimeiraPes = 0.4f;
    engine::Vector3 StartPosition{0.0f};
    float LerpMap = 0.0f;
    float minVibrationSpeed = 30.0f;
    float maxVibrationSpeed = 100.0f;
    float maxVibrationIntensity = 0.2f;
    float TimeFixed = 0.0f;
    bool BoolCameraFixa = false;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    bool Initialize(CameraVehicle* vehicle);
    void Uninitialize();
    CameraVehicle* Vehicle() const { return vehicle_.get(); }
    bool IsInitialized() const { return vehicle_.get() != nullptr; }

    void SetNextCamera();
    void UpdateActiveCamera(bool fastCameraRotation);
    void SoftMoveCamera();
    void SoftMoveCamera(bool needCheckObstacles);
    bool IsSoftMoving() const { return softMoveCameraSequence_.IsRunning(); }
    void ResetCamera();
    void OnResetCar();
    void Head();
    bool CheckObstacles();
    void ApplyGForce();
    void UpdateEffects();
    void CameraFixa();

    engine::Vector3 TargetPoint();
    // The current view, or null before one is chosen or with no views at all.
    const CameraPreset* ActivePreset() const;

private:
    bool IsUsable(int presetIndex) const;
    bool IsFirstPersonView() const;
    bool IsBike() const;
    CameraVehicle* KindSource() const;
    float FollowSize() const;
    CameraWheelie Wheelie() const;
    void ApplyPresetDistances(const CameraVehicle& vehicle);
    void ResetPivots();
    void FindMainCamera();
    int StoredPresetIndex() const;
    void StorePresetIndex() const;
    void AdvanceView();
    void TakeView(int presetIndex);
    void SetFieldOfView(float fieldOfView);
    void SetStandardFieldOfView();
    void SubscribeVehicle();
    void UnsubscribeVehicle();
    engine::Sequence SoftMove(bool needCheckObstacles);
    void ShowWheelieAngle(const CameraWheelie& wheelie);
    void UpdateRotation(const CameraWheelie& wheelie);
    void TurnByHand(const CameraLookInput& look);
    void UpdateSideView(const CameraWheelie& wheelie);
    void RotateFirstPerson(const CameraWheelie& wheelie);
    void RotateThirdPerson(const CameraWheelie& wheelie);
    void UpdatePosition(const CameraWheelie& wheelie);
    engine::Vector3 Vibration() const;
    std::optional<engine::Vector3> ObstacleStop(const engine::Transform& parent) const;

    engine::Ref<CameraVehicle> vehicle_;
    engine::Ref<CameraVehicle> subscribedVehicle_;
    engine::EventHandle trailerHandle_;
    engine::EventHandle resetHandle_;
    engine::EventHandle changeViewHandle_;
    engine::Ref<ChangeViewButton> subscribedControl_;
    engine::SequenceHandle softMoveCameraSequence_;
    engine::Vector3 targetPoint_{0.0f};
    bool reportedNoHeadPoint_ = false;
};

}  // namespace game
