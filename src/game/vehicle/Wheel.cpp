/*
 * Wraps an engine wheel collider and turns its raw contact data into smoothed slip, surface grip,
 * temperature and suspension travel. Each physics step reads the pose first, then measures or
 * clears the contact, and finally moves the applied brake towards the drivetrain's request. Each
 * rendered frame reads the pose again and places the visible wheel and hub from it. The ground
 * config links the two halves of the grip: the surface supplies a factor and the stiffness saved
 * in Awake supplies the base.
 */
#include "game/vehicle/Wheel.h"

#include "game/vehicle/GroundDetection.h"
#include "game/vehicle/VehicleController.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/WheelCollider.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// The collider's spin sub-steps: fine while slow (launches, burnouts), coarser at speed.
constexpr float kSubstepSpeedThreshold = 40.0f;
constexpr int kSubstepsBelow = 100;
constexpr int kSubstepsAbove = 20;
// Share of the way the visible wheel moves to the collider's wheel each frame.
constexpr float kViewFollow = 0.3f;
// Spin of the visible wheel per rpm and second.
constexpr float kSpinDegreesPerRpmSecond = 6.28f;

}  // namespace

void Wheel::Awake() {
    engine::Behaviour::Awake();
    vehicle_ = GetComponentInParent<VehicleController>();
    if (!vehicle_) {
        engine::Log::Error("[Wheel] Parents without CarController");
        // Leaving here keeps collider_ unset, which the update and torque methods test before
        // touching it.
        Destroy(this);
        return;
    }
    collider_ = GetComponent<engine::WheelCollider>();
    if (!collider_) {
        engine::Log::Error("[Wheel] {} without WheelCollider", name());
        Destroy(this);
        return;
    }
    collider_->ConfigureVehicleSubsteps(kSubstepSpeedThreshold, kSubstepsBelow, kSubstepsAbove);
    // The tyre's own stiffness must be saved before the first SetCurrentGroundConfig below,
    // because that call writes scaled values back into the collider.
    forwardStiffness_ = collider_->forwardFriction().stiffness;
    sidewaysStiffness_ = collider_->sidewaysFriction().stiffness;
    localPositionOnAwake_ = transform().localPosition();
    if (WheelView) {
        for (engine::Transform* child : WheelView->children()) {
            viewChilds_.emplace_back(child);
            initialChildRotations_[child] = child->localRotation();
        }
        initialParent_ = WheelView->parent();
    }
    SetCurrentGroundConfig(GroundDetection::GetDefaultGroundConfig());
    resetHandle_ = vehicle_->AfterResetVehicleAction.Add([this] { OnVehicleReset(); });
    // SuspensionPosition works from localPosition_, so the pose has to be read first. Seeding both
    // positions with the same value keeps the starting difference at zero.
    ReadPose();
    SuspensionPos = SuspensionPosition();
    PrevSuspensionPos = SuspensionPos;
}

void Wheel::OnDestroy() {
    if (vehicle_) {
        // The handler captures this, so leaving it registered would let a later vehicle reset call
        // into a destroyed wheel.
        vehicle_->AfterResetVehicleAction.Remove(resetHandle_);
    }
    engine::Behaviour::OnDestroy();
}

void Wheel::SetCurrentGroundConfig(std::shared_ptr<const GroundConfig> config) {
    // Compares pointers, not contents: the per-step calls from MeasureSurface cost little on an
    // unchanged surface, but a config edited in place is not picked up while it stays current.
    if (config == groundConfig_) {
        return;
    }
    groundConfig_ = std::move(config);
    GroundStiffness = groundConfig_ ? groundConfig_->WheelStiffness : 0.0f;
    ApplyGroundStiffness();
}

void Wheel::ApplyGroundStiffness() {
    // The surface's stiffness scales the tyre's grip: loose sand holds less than asphalt.
    if (!collider_) {
        return;
    }
    engine::WheelFrictionCurve forward = collider_->forwardFriction();
    // Scales from the saved base rather than the collider's present value, so repeated surface
    // changes do not compound. A base of 2 on a 0.5 surface gives 1, and back on a 1.0 surface
    // gives 2 again.
    forward.stiffness = forwardStiffness_ * GroundStiffness;
    collider_->SetForwardFriction(forward);
    engine::WheelFrictionCurve sideways = collider_->sidewaysFriction();
    sideways.stiffness = sidewaysStiffness_ * GroundStiffness;
    collider_->SetSidewaysFriction(sideways);
}

float Wheel::RPM() const {
    return collider_ ? collider_->rpm() : 0.0f;
}

bool Wheel::IsGrounded() const {
    return collider_ && collider_->isGrounded();
}

float Wheel::Radius() const {
    return collider_ ? collider_->radius() : 0.0f;
}

bool Wheel::IsSteeringWheel() const {
    // The absolute value lets a negative share count as steering too; such a wheel turns opposite
    // to the requested angle.
    return std::abs(SteerPercent) > 1e-6f;
}

float Wheel::CurrentMaxSlip() const {
    return std::max(CurrentForwardSlip, CurrentSidewaysSlip);
}

bool Wheel::HasForwardSlip() const {
    return collider_ && CurrentForwardSlip > collider_->forwardFriction().asymptoteSlip;
}

bool Wheel::HasSideSlip() const {
    return collider_ && CurrentSidewaysSlip > collider_->sidewaysFriction().asymptoteSlip;
}

void Wheel::SetMotorTorque(float motorTorque, bool forceSetTroque) {
    // An ignored call leaves the collider's torque as it was, so torque forced onto an undriven
    // wheel stays until another forced call replaces it.
    if (collider_ && (DriveWheel || forceSetTroque)) {
        collider_->SetMotorTorque(motorTorque);
    }
}

void Wheel::SetSteerAngle(float steerAngle) {
    if (collider_ && IsSteeringWheel()) {
        collider_->SetSteerAngle(SteerPercent * steerAngle);
    }
}

void Wheel::ReadPose() {
    collider_->GetWorldPose(position_, rotation_);
    localPosition_ = transform().InverseTransformPoint(position_);
}

void Wheel::FixedUpdate() {
    if (!collider_) {
        return;
    }
    ReadPose();
    if (collider_->GetGroundHit(hit_)) {
        MeasureContact();
    } else {
        ClearContact();
    }
    // Runs with or without ground contact, so brake requests also reach a wheel in the air.
    ApplyBrake();
}

// Half of the old value is kept each step, so a raw slip of 0.4 starting from rest reads 0.2, then
// 0.3, then 0.35. The normalized values and the temperature target below depend on these smoothed
// slips.
void Wheel::MeasureContact() {
    // Averaged over two steps: the raw slip flickers from step to step.
    CurrentForwardSlip = (CurrentForwardSlip + std::abs(hit_.forwardSlip)) * 0.5f;
    CurrentSidewaysSlip = (CurrentSidewaysSlip + std::abs(hit_.sidewaysSlip)) * 0.5f;
    HitPoint = hit_.point;
    const float forwardExtremum = collider_->forwardFriction().extremumSlip;
    const float sidewaysExtremum = collider_->sidewaysFriction().extremumSlip;
    // 1 means the slip has reached the friction curve's peak; the ratio is not capped and can
    // exceed it. A zero extremum yields 0 instead of a division by zero.
    ForwardSlipNormalized = forwardExtremum > 0.0f ? CurrentForwardSlip / forwardExtremum : 0.0f;
    SidewaysSlipNormalized =
        sidewaysExtremum > 0.0f ? CurrentSidewaysSlip / sidewaysExtremum : 0.0f;
    SlipNormalized = std::max(ForwardSlipNormalized, SidewaysSlipNormalized);
    MeasureSurface();
    UpdateTemperature(HasForwardSlip() || HasSideSlip() ? 1.0f : 0.0f);
    MeasureSuspension();
}

void Wheel::MeasureSurface() {
    engine::GameObject* ground = hit_.collider ? hit_.collider->gameObject() : nullptr;
    IGroundEntity* entity = GroundDetection::GetGroundEntity(ground);
    SetCurrentGroundConfig(entity ? entity->GetGroundConfig(hit_.point)
                                  : GroundDetection::GetDefaultGroundConfig());
}

void Wheel::MeasureSuspension() {
    // The old position must be saved before the new one is computed, or the difference would be
    // zero.
    PrevSuspensionPos = SuspensionPos;
    SuspensionPos = SuspensionPosition();
    SuspensionPosDiff = SuspensionPos - PrevSuspensionPos;
}

float Wheel::SuspensionPosition() const {
    const float travel = collider_->suspensionDistance();
    if (travel <= 0.0f) {
        return 0.0f;
    }
    const float mount = collider_->center().y;
    // 0 is fully extended and 1 fully compressed. With the mount at 0, a travel of 0.2 and the
    // wheel centre at -0.05, the result is 0.15 / 0.2 = 0.75.
    return engine::Mathf::Clamp01((localPosition_.y - (mount - travel)) / travel);
}

void Wheel::ClearContact() {
    CurrentForwardSlip = 0.0f;
    CurrentSidewaysSlip = 0.0f;
    ForwardSlipNormalized = 0.0f;
    SidewaysSlipNormalized = 0.0f;
    SlipNormalized = 0.0f;
    SetCurrentGroundConfig(GroundDetection::GetDefaultGroundConfig());
    UpdateTemperature(0.0f);
    // An airborne wheel counts as fully extended, so the first step after landing reports the
    // whole compression as SuspensionPosDiff. HitPoint keeps the last contact.
    SuspensionPos = 0.0f;
    PrevSuspensionPos = 0.0f;
    SuspensionPosDiff = 0.0f;
}

void Wheel::UpdateTemperature(float target) {
    // At 0.1 per second, a full warm-up or cool-down between 0 and 1 takes ten seconds.
    WheelTemperature = engine::Mathf::MoveTowards(
        WheelTemperature, target, TemperatureChangeSpeed * engine::Time::deltaTime());
}

void Wheel::ApplyBrake() {
    // Brakes bite progressively and let go at once.
    const float applied = collider_->brakeTorque();
    if (CurrentBrakeTorque > applied) {
        // With BrakeSpeed 2 and a 0.02 s step, t is 0.04: a request of 1000 from zero applies 40,
        // then 78.4, closing in ever more slowly.
        const float t = engine::Mathf::Clamp01(BrakeSpeed * engine::Time::deltaTime());
        collider_->SetBrakeTorque(engine::Mathf::Lerp(applied, CurrentBrakeTorque, t));
    } else {
        collider_->SetBrakeTorque(CurrentBrakeTorque);
    }
}

void Wheel::LateUpdate() {
    // An unseen vehicle skips the whole view update, so CurrentRotateAngle also stands still until
    // it is visible again.
    if (collider_ && vehicle_ && vehicle_->VehicleIsVisible()) {
        UpdateView();
    }
}

void Wheel::SpinView() {
    CurrentRotateAngle += RPM() * engine::Time::deltaTime() * kSpinDegreesPerRpmSecond;
}

void Wheel::UpdateView() {
    ReadPose();
    SpinView();
    if (!WheelView) {
        return;
    }
    WheelView->SetLocalPosition(
        engine::Lerp(WheelView->localPosition(), localPosition_, kViewFollow));
    // Spin is left out here and multiplied in last for the wheel, so the wheel rolls about its
    // already steered and tilted axle. The hub takes this rotation alone and does not roll.
    const engine::Quaternion steered =
        engine::AngleAxis(collider_->steerAngle(), engine::Vectors::up) *
        engine::AngleAxis(CamberAngle(), engine::Vectors::forward);
    WheelView->SetLocalRotation(steered *
                                engine::AngleAxis(CurrentRotateAngle, engine::Vectors::right));
    if (WheelHub) {
        WheelHub->SetLocalPosition(WheelView->localPosition());
        WheelHub->SetLocalRotation(steered);
    }
}

float Wheel::CamberAngle() const {
    if (!DependentSuspension || !AntiRollWheel) {
        // Half travel is upright. With a maximum angle of 10 and a position of 0.8 the tilt is 3
        // degrees, mirrored for a wheel mounted at negative x.
        const float camber = (SuspensionPos - 0.5f) * MaxSuspensionWheelAngle;
        return localPositionOnAwake_.x < 0.0f ? -camber : camber;
    }
    const bool thisIsRight =
        transform().localPosition().x > AntiRollWheel->transform().localPosition().x;
    const float right = thisIsRight ? SuspensionPos : AntiRollWheel->SuspensionPos;
    const float left = thisIsRight ? AntiRollWheel->SuspensionPos : SuspensionPos;
    // Linked wheels tilt by their height difference: right 0.8, left 0.4 and a maximum of 10 give
    // 2 degrees. Sorting by side first gives both wheels the same sign.
    return MaxSuspensionWheelAngle * (right - left) * 0.5f;
}

void Wheel::OnVehicleReset() {
    // Slips are running averages, so without clearing them sliding from before the reset would
    // bleed into the next steps.
    CurrentForwardSlip = 0.0f;
    CurrentSidewaysSlip = 0.0f;
    SlipNormalized = 0.0f;
    SetCurrentGroundConfig(GroundDetection::GetDefaultGroundConfig());
}

}  // namespace game
