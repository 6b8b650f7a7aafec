/*
 * Moves a character capsule from player input. Each fixed step looks for a ledge, applies jump and
 * gravity, probes the ground and then moves the capsule; the late step adds clip travel and turns
 * the camera target. The ledge search comes first because the jump reads the Climb flag it leaves,
 * and both work with the Grounded value of the step before. The animator's bools are shared state:
 * "Climb" stops walking and starts FollowClimb, "Rolando" hands movement to root motion. Clip
 * events reach Stop, which sets FlagClimb and switches the capsule, and so decides where
 * FollowClimb pulls the body.
 */
#include "game/character/ThirdPersonController.h"

#include "game/character/BzRagdoll.h"
#include "game/character/IKPerson.h"
#include "game/character/Smoothing.h"
#include "game/character/VelmoInputs.h"

#include "engine/anim/Animator.h"
#include "engine/anim/FootIK.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

#include <charconv>
#include <limits>

namespace game {

namespace {

using engine::Mathf;
using engine::Vector3;

// Within this margin the speed snaps to its target: with a target of 2, about 1.9 to 2.1 counts as
// reached.
constexpr float kSpeedOffset = 0.1f;
// A slight downward speed on the ground keeps the capsule pressed to the floor on slopes and
// steps.
constexpr float kGroundedVelocity = -2.0f;
constexpr float kInputBlendRate = 4.0f;
constexpr float kAnimatorSpeedRate = 6.0f;
constexpr float kClimbTurnRate = 10.0f;
constexpr float kProbeGrowRate = 10.0f;
constexpr float kProbeLockStep = 0.03f;
// From this animator speed upwards the ledge search is off, so a climb is offered only when nearly
// standing still.
constexpr float kDetectionMaxSpeed = 0.5f;
// A high ledge is one whose top the downward probe meets within these bounds.
constexpr float kHighClimbNearest = 1.0f;
constexpr float kHighClimbFarthest = 2.2f;
constexpr int kLastClimbPhase = 10;

// Height is left out, so a fall or a jump does not count as walking speed.
float HorizontalLength(Vector3 v) {
    return engine::Magnitude(Vector3(v.x, 0.0f, v.z));
}

// Heading in degrees, measured from +z towards +x: a forward of (1, 0, 0) gives 90. Callers use it
// to turn about the vertical without taking over any tilt.
float YawOf(engine::Quaternion rotation) {
    const Vector3 forward = rotation * engine::Vectors::forward;
    return Mathf::Atan2(forward.x, forward.z) * Mathf::Rad2Deg;
}

}  // namespace

// At most one full turn is removed: 365 becomes 5, but 800 becomes 440 and then meets the limit.
float ThirdPersonController::ClampAngle(float lfAngle, float lfMin, float lfMax) {
    if (lfAngle < -360.0f) {
        lfAngle += 360.0f;
    }
    if (lfAngle > 360.0f) {
        lfAngle -= 360.0f;
    }
    return Mathf::Clamp(lfAngle, lfMin, lfMax);
}

void ThirdPersonController::Awake() {
    engine::Behaviour::Awake();
    if (!_mainCamera) {
        _mainCamera = engine::GameObject::FindWithTag("MainCamera");
    }
    // The event names must match those in the animation clips; climb phases and the roll advance
    // only when these handlers are called.
    RegisterAnimationEvent("Stop", [this](const std::string& flag) { Stop(flag); });
    RegisterAnimationEvent("Rolando", [this](const std::string& i) { Rolando(i); });
}

void ThirdPersonController::Start() {
    engine::Behaviour::Start();
    SupwardRayOffset = upwardRayOffset;
    FindParts();
    _jumpTimeoutDelta = JumpTimeout;
    _fallTimeoutDelta = FallTimeout;
}

// Inputs, ragdoll and IK keep a reference assigned beforehand, while the animator and the capsule
// are taken from this object regardless. Either may be absent.
void ThirdPersonController::FindParts() {
    if (!VelmoInputs) {
        VelmoInputs = GetComponent<game::VelmoInputs>();
    }
    _animator = GetComponent<engine::Animator>();
    _hasAnimator = _animator.get() != nullptr;
    _controller = GetComponent<engine::CharacterController>();
    if (!Ragdoll) {
        Ragdoll = GetComponent<BzRagdoll>();
    }
    if (!IKPerson) {
        IKPerson = GetComponent<game::IKPerson>();
    }
}

void ThirdPersonController::FixedUpdate() {
    const float dt = engine::Time::deltaTime();
    // This stands before the return below because a climb switches the capsule off and must still
    // be carried on by FollowClimb.
    if (!IKPerson || !IKPerson->OnVehicle) {
        LedgeStep(dt);
    }
    engine::CharacterController* capsule = _controller.get();
    // While the ragdoll holds the body or the capsule is off, gravity, ground probe and walking
    // pause and keep their last values. Move and its helpers use _controller without a test and
    // rely on this return.
    if ((Ragdoll && !Ragdoll->Move) || capsule == nullptr || !capsule->enabled()) {
        return;
    }
    _hasAnimator = _animator.get() != nullptr;
    JumpAndGravity(dt);
    GroundedCheck();
    // Root motion outlasts the roll event until the bool is seen false here. Clearing it before
    // Move lets walking resume in the same step.
    if (_hasAnimator && _animator->enabled() && !_animator->GetBool("Rolando")) {
        rootMotion_ = false;
    }
    Move(dt);
}

// The offset is subtracted, so the default -0.14 puts the sphere's centre 0.14 above the
// character's position; with radius 0.28 it reaches 0.14 below it. Trigger volumes do not count as
// ground.
void ThirdPersonController::GroundedCheck() {
    const Vector3 spherePosition = transform().position() - Vector3(0.0f, GroundedOffset, 0.0f);
    Grounded = engine::Physics::CheckSphere(spherePosition, GroundedRadius, GroundLayers,
                                            engine::QueryTriggerInteraction::Ignore);
    if (_hasAnimator) {
        _animator->SetBool("Grounded", Grounded);
    }
}

// Two timers run against each other. The jump timer refills in the air and runs down on the
// ground, so a landing is followed by JumpTimeout seconds without a jump. The fall timer refills
// on the ground and runs down in the air, so a short drop does not start FreeFall.
void ThirdPersonController::JumpAndGravity(float dt) {
    game::VelmoInputs* input = VelmoInputs.get();
    if (Grounded) {
        _fallTimeoutDelta = FallTimeout;
        if (_hasAnimator) {
            if (Climb && _animator->GetBool("Jump")) {
                _animator->SetBool("Climb", true);
            }
            _animator->SetBool("Jump", false);
            _animator->SetBool("FreeFall", false);
        }
        if (_verticalVelocity < 0.0f) {
            _verticalVelocity = kGroundedVelocity;
        }
        if (input != nullptr && input->jump && _jumpTimeoutDelta <= 0.0f) {
            // The launch speed that just reaches JumpHeight, the root of 2gh: 1.2 * -2 * -15 is
            // 36, which gives 6. Gravity must be negative here, or there is no real root.
            _verticalVelocity = Mathf::Sqrt(JumpHeight * -2.0f * Gravity);
            // A climb uses up the key press at once; a plain jump leaves it set until the first
            // airborne step clears it.
            if (Climb) {
                if (_hasAnimator) {
                    _animator->SetBool("Climb", true);
                }
                input->jump = false;
            } else if (_hasAnimator) {
                _animator->SetBool("Jump", true);
            }
        }
        if (_jumpTimeoutDelta >= 0.0f) {
            _jumpTimeoutDelta -= dt;
        }
    } else {
        _jumpTimeoutDelta = JumpTimeout;
        if (_fallTimeoutDelta >= 0.0f) {
            _fallTimeoutDelta -= dt;
        } else if (_hasAnimator) {
            _animator->SetBool("FreeFall", true);
        }
        // A press made in the air is dropped, so it cannot turn into a jump on landing.
        if (input != nullptr) {
            input->jump = false;
        }
    }
    // A fall gathers speed up to the terminal velocity and no further.
    _verticalVelocity = Mathf::Max(_verticalVelocity + Gravity * dt, -_terminalVelocity);
}

void ThirdPersonController::ReadStick(float& inputX, float& inputY) const {
    inputX = engine::Input::GetAxis("Horizontal");
    inputY = engine::Input::GetAxis("Vertical");
}

// The order of the tests sets the priority: crouching beats sprinting, and sprinting beats the
// running toggle. Missing input counts as standing still.
float ThirdPersonController::TargetSpeed() const {
    const game::VelmoInputs* input = VelmoInputs.get();
    if (input == nullptr || input->move == engine::Vector2(0.0f)) {
        return 0.0f;
    }
    if (_hasAnimator && _animator->GetBool("Agachar")) {
        return CrouchSpeed;
    }
    if (input->sprint) {
        return SprintSpeed;
    }
    return Running ? RunSpeed : MoveSpeed;
}

// Eases from the capsule's measured velocity, not from the last _speed, so a character held back
// by a wall speeds up again from what it really reached. From rest towards 2, with rate 10 and a
// step of 0.02, the first result is 0.4.
void ThirdPersonController::UpdateSpeed(float targetSpeed, float dt) {
    const game::VelmoInputs* input = VelmoInputs.get();
    const float current = HorizontalLength(_controller->velocity());
    const float magnitude =
        input != nullptr && input->analogMovement ? engine::Magnitude(input->move) : 1.0f;
    if (current < targetSpeed - kSpeedOffset || current > targetSpeed + kSpeedOffset) {
        const float eased =
            current + (targetSpeed * magnitude - current) * Mathf::Clamp01(SpeedChangeRate * dt);
        // Rounded to three decimals: 1.23456 becomes 1.235.
        _speed = static_cast<float>(Mathf::RoundToInt(eased * 1000.0f)) / 1000.0f;
    } else {
        _speed = targetSpeed;
    }
    // The blend follows the target speed without the stick's magnitude. Move passes it on to the
    // animator's "Speed", which DetectLedge reads in the next step.
    _animationBlend = SmoothTowards(_animationBlend, targetSpeed, SpeedChangeRate, dt);
    if (_animationBlend < 0.01f) {
        _animationBlend = 0.0f;
    }
}

// Feeds the animator's blend values first, because first-person walking takes its direction from
// them. A climb skips both walking modes, since FollowClimb places the body then.
void ThirdPersonController::Move(float dt) {
    if (_hasAnimator) {
        _animator->SetBool("Run", engine::Input::GetButton("Run") ||
                                      (VelmoInputs && VelmoInputs->sprint));
        // Once Time::time() has reached 1, the factor is 2 with the run key and 1 without, so the
        // blend inputs span up to 2 when running and 1 when walking.
        Run = _animator->GetBool("Run") ? 1.0f + Mathf::Clamp01(engine::Time::time())
                                        : 2.0f - Mathf::Clamp01(engine::Time::time());
        float inputX = 0.0f;
        float inputY = 0.0f;
        ReadStick(inputX, inputY);
        _animator->SetFloat("InputX", SmoothTowards(_animator->GetFloat("InputX"), inputX * Run,
                                                    kInputBlendRate, dt));
        _animator->SetFloat("InputY", SmoothTowards(_animator->GetFloat("InputY"), inputY * Run,
                                                    kInputBlendRate, dt));
    }
    UpdateSpeed(TargetSpeed(), dt);
    const bool rolling = _hasAnimator && _animator->GetBool("Rolando");
    // The capsule is not moved here while a clip drives it; ApplyRootMotion does that in the late
    // step. Only the turn smoothing goes on easing.
    if (rolling || !_controller->enabled() || rootMotion_) {
        RotationSmoothTime = SmoothTowards(RotationSmoothTime, 0.1f, 7.0f, dt);
    } else if (!(_hasAnimator && _animator->GetBool("Climb"))) {
        RotationSmoothTime = SmoothTowards(RotationSmoothTime, SmoothTime, 2.0f, dt);
        if (First) {
            MoveFirstPerson(dt);
        } else {
            MoveThirdPerson(dt);
        }
    }
    if (_hasAnimator) {
        _animator->SetFloat("Speed", SmoothTowards(_animator->GetFloat("Speed"), _animationBlend,
                                                   kAnimatorSpeedRate, dt));
    }
}

// The body turns after the camera's yaw in half the usual smoothing time and may step sideways or
// backwards. Without an animator the direction stays zero and only the vertical speed acts.
void ThirdPersonController::MoveFirstPerson(float dt) {
    const float yaw = transform().eulerAngles().y;
    const float turned = Mathf::SmoothDampAngle(yaw, _orvikTargetYaw, _firstPersonYawVelocity,
                                                RotationSmoothTime * 0.5f,
                                                std::numeric_limits<float>::infinity(), dt);
    transform().SetRotation(engine::Euler(0.0f, turned, 0.0f));
    Vector3 direction(0.0f);
    if (_hasAnimator) {
        // Normalized so that a diagonal is no faster than a straight step; the pace comes from
        // _speed alone.
        direction = engine::Normalized(
            Vector3(_animator->GetFloat("InputX"), 0.0f, _animator->GetFloat("InputY")));
    }
    const Vector3 world = transform().TransformDirection(direction);
    _controller->Move(world * (_speed * dt) + Vector3(0.0f, _verticalVelocity * dt, 0.0f));
}

// The stick sets a heading relative to the camera, the body turns towards it, and the capsule
// moves along the body's facing. A change of direction is therefore walked as a curve.
void ThirdPersonController::MoveThirdPerson(float dt) {
    const game::VelmoInputs* input = VelmoInputs.get();
    const engine::Vector2 move = input != nullptr ? input->move : engine::Vector2(0.0f);
    if (move == engine::Vector2(0.0f)) {
        ApplyLean(0.0f, dt);
        DirectionalBlendDeley = Mathf::Max(DirectionalBlendDeley - 2.0f * dt, -0.2f);
    } else {
        if (!_mainCamera) {
            _mainCamera = engine::GameObject::FindWithTag("MainCamera");
        }
        const float cameraYaw = _mainCamera ? _mainCamera->transform().eulerAngles().y : 0.0f;
        // Stick angle plus camera yaw: a stick at (1, 0) is 90, and with the camera at 90 the
        // target is 180.
        _targetRotation = Mathf::Atan2(move.x, move.y) * Mathf::Rad2Deg + cameraYaw;
        const float yaw = transform().eulerAngles().y;
        const float turned =
            Mathf::SmoothDampAngle(yaw, _targetRotation, _rotationVelocity, RotationSmoothTime,
                                   std::numeric_limits<float>::infinity(), dt);
        // With turning switched off, the character keeps its facing and lean but still walks
        // forward.
        if (_rotateOnMove) {
            transform().SetRotation(engine::Euler(0.0f, turned, 0.0f));
            const float delta = Mathf::DeltaAngle(turned, _targetRotation);
            // Equal speed bounds would divide by zero, so they count as the slow end, which allows
            // leanAngleMin.
            const float along = speedMax == speedMin
                                    ? 0.0f
                                    : Mathf::Clamp01((_speed - speedMin) / (speedMax - speedMin));
            // The lean limit grows with speed. At 3.6 the share is 1.75 / 3.65, about 0.48, so the
            // limit is about 10.6 degrees; 30 degrees left to turn are cut to that.
            const float limit = leanAngleMin + (leanAngleMax - leanAngleMin) * along;
            ApplyLean(Mathf::Clamp(delta, -limit, limit), dt);
        }
    }
    // Built from yaw alone, so a pitched body does not steer the capsule up or down.
    const Vector3 forward =
        engine::Euler(0.0f, transform().eulerAngles().y, 0.0f) * engine::Vectors::forward;
    _controller->Move(forward * (_speed * dt) + Vector3(0.0f, _verticalVelocity * dt, 0.0f));
}

// Only the z angle changes. It is the negated lean, so a positive angle left to turn gives a
// negative roll.
void ThirdPersonController::ApplyLean(float target, float dt) {
    currentLeanAngle = SmoothTowards(currentLeanAngle, target, leanSpeed, dt);
    const Vector3 euler = transform().localEulerAngles();
    transform().SetLocalRotation(engine::Euler(euler.x, euler.y, -currentLeanAngle));
}

void ThirdPersonController::LateUpdate() {
    const float dt = engine::Time::deltaTime();
    ApplyRootMotion(dt);
    CameraRotation(dt);
}

// The clip's travel goes through the capsule, so walls stop it.
void ThirdPersonController::ApplyRootMotion(float dt) {
    engine::CharacterController* capsule = _controller.get();
    if (!rootMotion_ || !_hasAnimator || capsule == nullptr || !capsule->enabled()) {
        return;
    }
    // Move leaves the capsule alone during root motion, so the vertical speed has to be added
    // here, or a rolling character would not fall.
    capsule->Move(_animator->deltaPosition() + Vector3(0.0f, _verticalVelocity * dt, 0.0f));
}

void ThirdPersonController::CameraRotation(float dt) {
    // A ragdoll in first person resets the stored angles and returns before the target is turned;
    // they are applied once the ragdoll is over.
    if (First && _hasAnimator && _animator->GetBool("OnRagdoll")) {
        _orvikTargetYaw = 0.0f;
        _orvikTargetPitch = 60.0f;
        return;
    }
    const game::VelmoInputs* input = VelmoInputs.get();
    // Look input shorter than 0.1 is ignored; the comparison uses the squared length. The lock
    // stops new input, but the clamped angles are still written to the target.
    if (input != nullptr && engine::SqrMagnitude(input->look) >= 0.01f && !LockCameraPosition) {
        _orvikTargetYaw += input->look.x * dt;
        _orvikTargetPitch += input->look.y * dt;
    }
    // The limits span the whole float range, so this only wraps the yaw by a turn: 365 becomes 5.
    _orvikTargetYaw = ClampAngle(_orvikTargetYaw, std::numeric_limits<float>::lowest(),
                                 std::numeric_limits<float>::max());
    _orvikTargetPitch = ClampAngle(_orvikTargetPitch, BottomClamp, TopClamp);
    if (engine::Transform* target = OrvikCameraTarget.get()) {
        target->SetRotation(
            engine::Euler(_orvikTargetPitch + CameraAngleOverride, _orvikTargetYaw, 0.0f));
    }
}

void ThirdPersonController::Roll() {
    // The climb flag refuses the roll as well as the animator's bool, so no roll starts while a
    // ledge is on offer.
    if (!_hasAnimator || !Grounded || !_animator->enabled() || _animator->GetBool("Rolando") ||
        _animator->GetBool("Agachar") || _animator->GetBool("Climb") || Climb) {
        return;
    }
    _animator->CrossFade("Roll", 0.1f);
}

// Any text but "1" ends the roll. Root motion is only switched on here; FixedUpdate switches it
// off after the bool has dropped.
void ThirdPersonController::Rolando(const std::string& i) {
    const bool rolling = i == "1";
    if (_hasAnimator) {
        _animator->SetBool("Rolando", rolling);
    }
    if (rolling) {
        rootMotion_ = true;
    }
}

// Switching the capsule off also makes FixedUpdate return early, which suspends gravity and
// walking for that part of the climb.
void ThirdPersonController::SetCapsuleEnabled(bool enabled) const {
    if (engine::CharacterController* capsule = _controller.get()) {
        capsule->SetEnabled(enabled);
    }
}

void ThirdPersonController::SetFootIK(bool enabled) const {
    if (auto* feet = GetComponent<engine::FootIK>()) {
        feet->SetEnabled(enabled);
    }
}

// The hands reach for the ledge markers, while TargetLeft and TargetRight guide the bend of the
// arms. Without the IK rig the climb runs on with the clip's own arm pose.
void ThirdPersonController::PinHandsToLedge() const {
    auto* ik = IKPerson ? IKPerson->IKVolante.get() : nullptr;
    if (ik == nullptr) {
        return;
    }
    using Effector = engine::BipedIK::Effector;
    ik->effector(Effector::LeftHand).target = left;
    ik->effector(Effector::RightHand).target = right;
    ik->chain(engine::Limb::LeftArm).bendGoal = TargetLeft;
    ik->chain(engine::Limb::RightArm).bendGoal = TargetRight;
}

// Runs one climb phase per clip event. Phases 0 to 3 end by storing their number in FlagClimb,
// which picks the waypoint FollowClimb heads for; the other outcomes return before that.
void ThirdPersonController::Stop(const std::string& flag) {
    int phase = 0;
    const auto [end, error] = std::from_chars(flag.data(), flag.data() + flag.size(), phase);
    // The whole text must be a number: "3" passes, while "3x" and an empty text are reported and
    // leave the climb unchanged.
    if (error != std::errc() || end != flag.data() + flag.size()) {
        engine::Log::Error("ThirdPersonController: climb phase '{}' is not a number", flag);
        return;
    }
    game::IKPerson* ik = IKPerson.get();
    const bool high = _hasAnimator && _animator->GetInteger("ClimbInt") != 0;
    switch (phase) {
        case 0:
            SpeedClimb = 7.0f;
            SetCapsuleEnabled(false);
            SetFootIK(false);
            if (ik != nullptr) {
                ik->TimeIK = 4.0f;
                // A high climb starts with the right arm's IK only and a larger TimeIK; a low one
                // uses both arms.
                if (high) {
                    ik->TimeIK = 13.0f;
                } else {
                    ik->LeftArm = true;
                }
                ik->RightArm = true;
            }
            PinHandsToLedge();
            break;
        case 1:
            SpeedClimb = 7.0f;
            if (ik != nullptr) {
                ik->TimeIK = 15.0f;
            }
            break;
        case 2:
            SpeedClimb = 5.0f;
            // A high climb regains capsule and foot IK in this phase, a low one its capsule in
            // phase 3 and its feet in phase 10.
            if (high) {
                SetCapsuleEnabled(true);
                SetFootIK(true);
            }
            break;
        case 3:
            SpeedClimb = 7.0f;
            SetCapsuleEnabled(true);
            if (ik != nullptr) {
                ik->RightArm = false;
                ik->LeftArm = false;
                ik->TimeIK = 5.0f;
            }
            break;
        // Ends the climb and gives control back to walking. It returns instead of breaking,
        // because the line after the switch would overwrite the 0 in FlagClimb with 10.
        case kLastClimbPhase:
            if (_hasAnimator) {
                _animator->SetBool("Climb", false);
            }
            SetCapsuleEnabled(true);
            SetFootIK(true);
            FlagClimb = 0;
            return;
        case 11:
            // A debugging stop: it would freeze the game with nothing to resume it.
            engine::Log::Warning("ThirdPersonController: climb phase 11 does not stop the game");
            return;
        default:
            engine::Log::Error("ThirdPersonController: unknown climb phase {}", phase);
            return;
    }
    FlagClimb = phase;
}

// Climb is an offer that holds for one step: it is cleared here and set again only if DetectLedge
// still finds a ledge. Without a wall in reach, or during a climb, the probe starts over from
// zero.
void ThirdPersonController::LedgeStep(float dt) {
    Climb = false;
    if (_hasAnimator && _animator->GetBool("Climb")) {
        FollowClimb(dt);
    }
    if (!DetectLedge(dt)) {
        IRay = false;
        SupwardRayOffset = 0.0f;
    }
}

void ThirdPersonController::RestoreClimbTargets() {
    if (left) {
        left->SetPosition(SaveVector[0]);
    }
    if (right) {
        right->SetPosition(SaveVector[1]);
    }
    if (Pivo) {
        Pivo->SetPosition(SaveVector[2]);
    }
}

// A missing waypoint is reported once, not every step, and the last entry stands in for it. The
// result is null if the list or that entry is empty.
engine::Transform* ThirdPersonController::ClimbWaypoint() {
    const int index = FlagClimb >= kLastClimbPhase ? 2 : FlagClimb;
    if (index < 0 || index >= static_cast<int>(Parametros.size()) || !Parametros[index]) {
        if (!reportedClimbIndex_) {
            reportedClimbIndex_ = true;
            engine::Log::Error("ThirdPersonController: no climb waypoint {} (of {})", index,
                               Parametros.size());
        }
        return Parametros.empty() ? nullptr : Parametros.back().get();
    }
    return Parametros[index].get();
}

// The anchor and the hand targets ride on the character; they are put back
// where the ledge is before and after each move, so the hands stay on it.
void ThirdPersonController::FollowClimb(float dt) {
    RestoreClimbTargets();
    // Until phase 0 has switched the capsule off, the body only turns to the wall. From phase 2 on
    // it is pulled along even with the capsule on again.
    const bool capsuleOff = !_controller || !_controller->enabled();
    if (capsuleOff || FlagClimb > 1) {
        if (engine::Transform* waypoint = ClimbWaypoint()) {
            const Vector3 position = transform().position();
            // Covers a share of the remaining way: speed 7 and a step of 0.02 give 0.14. The clamp
            // keeps a long step from overshooting.
            transform().SetPosition(position + (waypoint->position() - position) *
                                                   Mathf::Clamp01(SpeedClimb * dt));
        }
    }
    // Rotation was stored by PlaceLedgeAnchor before the climb and points into the wall.
    const engine::Quaternion facing = engine::LookRotation(Rotation, engine::Vectors::up);
    LookQuaternion = engine::Lerp(transform().rotation(), facing, kClimbTurnRate * dt);
    const float yaw = YawOf(LookQuaternion);
    const Vector3 body = transform().eulerAngles();
    transform().SetRotation(engine::Euler(body.x, yaw, body.z));
    RestoreClimbTargets();
    if (Pivo) {
        const Vector3 pivot = Pivo->eulerAngles();
        Pivo->SetRotation(engine::Euler(pivot.x, yaw, pivot.z));
    }
}

// Probes in a chain: forward to a wall, up along it, forward over it, then down onto its top. The
// result tells only whether a wall was in reach; true without a usable ledge still keeps the
// probe's progress.
bool ThirdPersonController::DetectLedge(float dt) {
    const bool climbing = _hasAnimator && _animator->GetBool("Climb");
    const float animatorSpeed = _hasAnimator ? _animator->GetFloat("Speed") : 0.0f;
    engine::RaycastHit wall;
    if (climbing || animatorSpeed >= kDetectionMaxSpeed || !Cubo ||
        !engine::Physics::Raycast(Cubo->position(), Cubo->forward(), wall, rayDistance,
                                  GroundLayers)) {
        return false;
    }
    if (!IRay) {
        SupwardRayOffset = SmoothTowards(SupwardRayOffset, upwardRayOffset, kProbeGrowRate, dt);
    }
    const Vector3 up = transform().up();
    const Vector3 forward = transform().forward();
    // Stepped back from the wall so the upward ray does not start in its surface. The forward
    // offset must exceed this gap for the downward ray to land on top of the wall.
    const Vector3 p = wall.point - forward * offsetDistance;
    // A hit here is a ceiling or overhang above the wall, which leaves no room to climb.
    if (engine::Physics::Raycast(p, up, upwardRayDistance, GroundLayers)) {
        return true;
    }
    const Vector3 above = p + up * upwardRayDistance;
    // The wall still rises at this height, so its top is out of reach.
    if (engine::Physics::Raycast(above, forward, SupwardRayOffset, GroundLayers)) {
        return true;
    }
    engine::RaycastHit top;
    const Vector3 origin = above + forward * SupwardRayOffset;
    if (!engine::Physics::Raycast(origin, -up, top, downwardRayDistance, GroundLayers)) {
        return true;
    }
    // The first top that is not the player's own locks the probe: the offset stops growing and
    // stays 0.03 further in from the next step on.
    if (!IRay && top.transform() != nullptr &&
        !top.transform()->gameObject()->CompareTag("Player")) {
        IRay = true;
        SupwardRayOffset += kProbeLockStep;
    }
    RayCastdistance = engine::Distance(origin, top.point);
    if (_hasAnimator && _animator->GetBool("Climb")) {
        return true;
    }
    // The jump key turns this offer into a climb in JumpAndGravity, later in the same step.
    if (_hasAnimator && !_animator->GetBool("Jump") && Grounded && IRay) {
        Climb = true;
    }
    if (_hasAnimator) {
        // The distance is measured downwards from the raised probe, so a smaller value means a
        // higher top. With upwardRayDistance at 5, a distance of 1.5 is a top 3.5 above the point
        // where the wall was hit.
        const bool high =
            RayCastdistance > kHighClimbNearest && RayCastdistance < kHighClimbFarthest;
        _animator->SetInteger("ClimbInt", high ? 1 : 0);
    }
    PlaceLedgeAnchor(wall.normal, top.point);
    return true;
}

// Turns the anchor to face the wall and sets it on the ledge. The facing is stored even without an
// anchor, because FollowClimb needs it.
void ThirdPersonController::PlaceLedgeAnchor(Vector3 wallNormal, Vector3 ledgeTop) {
    LookQuaternion = engine::LookRotation(-wallNormal, engine::Vectors::up);
    Rotation = -wallNormal;
    if (!Pivo) {
        return;
    }
    const Vector3 pivot = Pivo->eulerAngles();
    Pivo->SetRotation(engine::Euler(pivot.x, YawOf(LookQuaternion), pivot.z));
    Pivo->SetPosition(ledgeTop);
    // Side by side along the edge, where the hands grip it.
    if (left) {
        left->SetLocalPosition(Vector3(-Distance, 0.0f, 0.0f));
    }
    if (right) {
        right->SetLocalPosition(Vector3(Distance, 0.0f, 0.0f));
    }
    // World positions, read after everything is placed. Detection stops during a climb, so these
    // values hold until it ends and RestoreClimbTargets can return to them.
    SaveVector[0] = left ? left->position() : Vector3(0.0f);
    SaveVector[1] = right ? right->position() : Vector3(0.0f);
    SaveVector[2] = Pivo->position();
}

}  // namespace game
