#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Animator;
class CharacterController;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class BzRagdoll;
class IKPerson;
class VelmoInputs;

// Walking, running and sprinting relative to the camera with a smoothed turn
// and a lean into turns; jump and gravity with jump and fall timeouts, a
// ground probe and a bounded fall speed; a first-person mode that walks by the
// animator's blend values; rolling and ledge climbing by animation, the climb
// carried through its phases by the clips' events with the hands pinned to
// the ledge. The character is a capsule mover; root motion, when on, moves
// the capsule too, so a clip never carries the body through a wall. Until
// the on-screen stick exists, the animator's blend reads the movement axes.
class ThirdPersonController : public engine::Behaviour {
public:
    // Climb waypoints: at the edge, knees on it, on top, a step further in.
    static constexpr int kClimbWaypoints = 4;

    engine::Ref<game::BzRagdoll> Ragdoll;
    engine::Ref<engine::Transform> left;
    engine::Ref<engine::Transform> right;
    engine::Ref<engine::Transform> TargetLeft;
    engine::Ref<engine::Transform> TargetRight;
    engine::Ref<engine::Transform> Pivo;
    engine::Ref<engine::Transform> Cubo;
    std::vector<engine::Ref<engine::Transform>> Parametros;
    std::array<engine::Vector3, 3> SaveVector{};
    engine::Vector3 Rotation{0.0f, 0.0f, 1.0f};
    engine::Ref<game::IKPerson> IKPerson;
    float SpeedClimb = 7.0f;
    float Distance = 0.22f;
    bool Climb = false;
    int FlagClimb = 0;
    float upwardRayOffset = 0.15f;
    float rayDistance = 10.0f;
    float upwardRayDistance = 5.0f;
    float downwardRayDistance = 10.0f;
    float RayCastdistance = 0.0f;
    float offsetDistance = 0.02f;
    engine::Quaternion LookQuaternion{1.0f, 0.0f, 0.0f, 0.0f};
    bool IRay = false;
    float SupwardRayOffset = 0.0f;
    float Run = 1.0f;
    float MoveSpeed = 2.0f;
    // A jog between walking and sprinting, toggled by the run key.
    float RunSpeed = 3.6f;
    float SprintSpeed = 5.335f;
    // Crouched steps are short: the crouch walk keeps its feet at this speed.
    float CrouchSpeed = 1.3f;
    bool Running = false;
    float RotationSmoothTime = 0.3f;
    float SpeedChangeRate = 10.0f;
    float Sensibilidade = 5.0f;
    bool _rotateOnMove = true;
    float JumpHeight = 1.2f;
    float Gravity = -15.0f;
    float JumpTimeout = 0.5f;
    float FallTimeout = 0.15f;
    bool Grounded = true;
    float GroundedOffset = -0.14f;
    float GroundedRadius = 0.28f;
    int GroundLayers = 1;
    engine::Ref<engine::Transform> OrvikCameraTarget;
    float TopClamp = 70.0f;
    float BottomClamp = -30.0f;
    float CameraAngleOverride = 0.0f;
    bool LockCameraPosition = false;
    float _orvikTargetYaw = 0.0f;
    float _orvikTargetPitch = 0.0f;
    engine::Ref<game::VelmoInputs> VelmoInputs;
    float leanAngleMin = 2.0f;
    float leanAngleMax = 20.0f;
    float speedMin = 1.85f;
    float speedMax = 5.5f;
    float leanSpeed = 3.0f;
    float currentLeanAngle = 0.0f;
    float SmoothTime = 0.15f;
    bool Screen = false;
    bool First = false;
    float DirectionalBlendDeley = 0.0f;

    // Adds 360 once below -360, subtracts it once above 360, then clamps.
    static float ClampAngle(float lfAngle, float lfMin, float lfMax);

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    // Animation events of the climb clips ("0" … "3", "10") and of the roll ("1" starts it).
    void Stop(const std::string& flag);
    void Rolando(const std::string& i);
    void SetRotateMove(bool newRotateOnMove) { _rotateOnMove = newRotateOnMove; }
    // The roll key: a roll forward, only on the ground and not crouched or climbing.
    void Roll();
    // Root motion of the clips moves the capsule while this is on.
    bool rootMotion() const { return rootMotion_; }

    float speed() const { return _speed; }
    float verticalVelocity() const { return _verticalVelocity; }
    float terminalVelocity() const { return _terminalVelocity; }

private:
    void FindParts();
    void GroundedCheck();
    void JumpAndGravity(float dt);
    void Move(float dt);
    void ReadStick(float& inputX, float& inputY) const;
    float TargetSpeed() const;
    void UpdateSpeed(float targetSpeed, float dt);
    void MoveFirstPerson(float dt);
    void MoveThirdPerson(float dt);
    void ApplyLean(float target, float dt);
    void CameraRotation(float dt);
    void ApplyRootMotion(float dt);

    void LedgeStep(float dt);
    void FollowClimb(float dt);
    void RestoreClimbTargets();
    bool DetectLedge(float dt);
    void PlaceLedgeAnchor(engine::Vector3 wallNormal, engine::Vector3 ledgeTop);
    engine::Transform* ClimbWaypoint();
    void SetCapsuleEnabled(bool enabled) const;
    void SetFootIK(bool enabled) const;
    void PinHandsToLedge() const;

    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::CharacterController> _controller;
    engine::Ref<engine::GameObject> _mainCamera;
    bool _hasAnimator = false;
    float _speed = 0.0f;
    float _animationBlend = 0.0f;
    float _targetRotation = 0.0f;
    float _rotationVelocity = 0.0f;
    float _verticalVelocity = 0.0f;
    float _terminalVelocity = 53.0f;
    float _jumpTimeoutDelta = 0.0f;
    float _fallTimeoutDelta = 0.0f;
    float _firstPersonYawVelocity = 0.0f;
    bool rootMotion_ = false;
    bool reportedClimbIndex_ = false;
};

}  // namespace game
