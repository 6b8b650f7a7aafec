/*
 * Measures a vehicle when it wakes and on each physics step, and stands it upright again on
 * request or when it leaves the world. Awake sets the centre of mass, the box and the starting
 * place; FixedUpdate then refreshes speed, drift angle and ground contact and feeds the recovery
 * record. The resets meet in ResetVehicle, which takes its target from putBackAt_: RestoreVehicle
 * and ResetVehicleAt fill it beforehand, while a plain reset finds it empty and decides for
 * itself.
 */
#include "game/vehicle/VehicleController.h"

#include "game/common/B.h"
#include "game/vehicle/Wheel.h"
#include "game/vehicle/WorldLimits.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr float kMetresPerSecondToKmh = 3.6f;
constexpr float kMetresPerSecondToMph = 2.2369363f;
constexpr float kMinSqrSpeedForAngle = 0.01f;
constexpr float kMinSpeedForDirection = 1.0f;

}  // namespace

void VehicleController::Awake() {
    engine::Behaviour::Awake();
    rb_ = GetComponent<engine::Rigidbody>();
    if (rb_ && COM) {
        rb_->SetCenterOfMass(transform().InverseTransformPoint(COM->position()));
    }
    MeasureBounds();
    recovery_.SetStart(transform().position(), transform().rotation());
}

void VehicleController::MeasureBounds() {
    // Measured upright so that the box is the vehicle's own, not its pose's.
    const engine::Quaternion rotation = transform().rotation();
    transform().SetRotation(engine::Quaternions::identity);

    auto renderers = GetComponentsInChildren<engine::MeshRenderer>(true);
    if (renderers.empty()) {
        engine::Log::Error("[{}] vehicle without renderers has no bounds", name());
    }
    engine::Bounds merged;
    engine::MeshRenderer* largest = nullptr;
    float largestSize = -1.0f;
    for (size_t i = 0; i < renderers.size(); ++i) {
        const engine::Bounds box = renderers[i]->bounds();
        // The first box seeds the union, so the default-made one never adds space that isn't the
        // vehicle's.
        if (i == 0) {
            merged = box;
        } else {
            merged.Encapsulate(box);
        }
        const float size = engine::SqrMagnitude(box.size());
        if (size > largestSize) {
            largestSize = size;
            largest = renderers[i];
        }
    }
    // The centre and extents must be taken before the rotation is put back: the extents lie along
    // the vehicle's own axes only while those match the world's.
    bounds_.center = transform().InverseTransformPoint(merged.center);
    bounds_.extents = merged.extents;
    const engine::Vector3 edges = merged.size();
    size_ = std::max({edges.x, edges.y, edges.z});
    // With no views assigned, the renderer with the largest box stands for the vehicle in
    // visibility checks.
    if (BaseViews.empty() && largest != nullptr) {
        BaseViews = {engine::Ref<engine::MeshRenderer>(largest)};
    }
    transform().SetRotation(rotation);
}

void VehicleController::FixedUpdate() {
    MeasureMotion();
    vehicleIsGrounded_ = AnyWheelGrounded();
    TrackRecovery(engine::Time::deltaTime());
}

void VehicleController::TrackRecovery(float dt) {
    if (!rb_) {
        return;
    }
    const engine::Vector3 position = rb_->position();
    if (!WorldLimits::Contains(position)) {
        engine::Log::Info("[{}] left the world at ({:.1f}, {:.1f}, {:.1f}) and is put back", name(),
                          position.x, position.y, position.z);
        RestoreVehicle();
        // Measured again after the move, so that readers in this step see the new place rather
        // than the fall.
        MeasureMotion();
        vehicleIsGrounded_ = AnyWheelGrounded();
        return;
    }
    recovery_.Track(position, rb_->rotation(), AllWheelsGrounded() && !Wheelie.InCrash, dt);
}

bool VehicleController::AllWheelsGrounded() const {
    // Stays false when there is no valid wheel, so a vehicle without wheels never counts as
    // standing.
    bool any = false;
    for (const auto& wheel : Wheels) {
        if (!wheel) {
            continue;
        }
        if (!wheel->IsGrounded()) {
            return false;
        }
        any = true;
    }
    return any;
}

void VehicleController::MeasureMotion() {
    prevVelocityAngle_ = velocityAngle_;
    if (!rb_) {
        return;
    }
    const engine::Vector3 velocity = rb_->velocity();
    currentSpeed_ = engine::Magnitude(velocity);
    // Dropping y in the vehicle's frame leaves the motion along its own floor. A local velocity of
    // (3, -8, 4) gives a ground speed of 5 m/s, while currentSpeed_ is about 9.4, and an angle of
    // about 37 degrees. The minus makes rightward motion positive, since the angle is taken from
    // the velocity to the forward axis.
    engine::Vector3 local = transform().InverseTransformDirection(velocity);
    local.y = 0.0f;
    groundSpeed_ = engine::Magnitude(local);
    velocityAngle_ = engine::SqrMagnitude(local) > kMinSqrSpeedForAngle
                         ? -engine::SignedAngle(engine::Normalized(local), engine::Vectors::forward,
                                                engine::Vectors::up)
                         : 0.0f;
}

bool VehicleController::AnyWheelGrounded() const {
    for (const auto& wheel : Wheels) {
        if (wheel && wheel->IsGrounded()) {
            return true;
        }
    }
    return false;
}

int VehicleController::VehicleDirection() const {
    if (currentSpeed_ < kMinSpeedForDirection) {
        return 0;
    }
    return std::abs(velocityAngle_) < 90.0f ? 1 : -1;
}

namespace {

float InPlayersUnit(float metresPerSecond) {
    const bool miles = B::GameSettings().EnumMeasurementSystem == MeasurementSystem::Mile;
    return metresPerSecond * (miles ? kMetresPerSecondToMph : kMetresPerSecondToKmh);
}

}  // namespace

float VehicleController::SpeedInHour() const {
    return InPlayersUnit(currentSpeed_);
}

float VehicleController::GroundSpeedInHour() const {
    return InPlayersUnit(groundSpeed_);
}

bool VehicleController::VehicleIsVisible() {
    const float now = engine::Time::time();
    // The first question is always answered: a fresh vehicle must not read as
    // hidden for its first half second.
    if (visibilityChecked_ && now - lastCheckVisibleTime_ < kVisibilityCheckInterval) {
        return vehicleIsVisible_;
    }
    vehicleIsVisible_ = AnyBaseViewVisible();
    lastCheckVisibleTime_ = now;
    visibilityChecked_ = true;
    return vehicleIsVisible_;
}

bool VehicleController::AnyBaseViewVisible() const {
    for (const auto& view : BaseViews) {
        if (view && view->isVisible()) {
            return true;
        }
    }
    return false;
}

// Keeps the first foreign hit in the order RaycastAll lists them, and writes `hit` only when it
// returns true. Without a body no hit can be told as the vehicle's own, so the first one counts.
bool VehicleController::RaycastPastSelf(engine::Vector3 origin, engine::Vector3 direction,
                                        float maxDistance, engine::RaycastHit& hit) const {
    for (const engine::RaycastHit& candidate :
         engine::Physics::RaycastAll(origin, direction, maxDistance)) {
        if (!rb_ || candidate.rigidbody() != rb_.get()) {
            hit = candidate;
            return true;
        }
    }
    return false;
}

// The ray starts 2 m above the body, so ground level with the body's origin is still found, and it
// ends 98 m below. A hit outside the world limits doesn't count as ground.
bool VehicleController::SolidGroundBelow() const {
    engine::RaycastHit hit;
    return rb_ && RaycastPastSelf(rb_->position() + engine::Vectors::up * kResetLift,
                                  engine::Vectors::down, kGroundSearchDistance, hit) &&
           WorldLimits::Contains(hit.point);
}

void VehicleController::ResetVehicle() {
    // Lifted where it is, a vehicle that fell off the world would fall again.
    if (!putBackAt_ && rb_ && !SolidGroundBelow()) {
        putBackAt_ = recovery_.PlaceToReturnTo(rb_->position());
    }
    // The target is settled before these handlers run, and they still see the old pose.
    BeforeResetVehicleAction.Invoke();
    if (rb_) {
        // A stored place brings its own lift: 1 m for a respawn point, 0 for a place the vehicle
        // stood at.
        if (putBackAt_) {
            StandUpright(putBackAt_->position + engine::Vectors::up * putBackAt_->lift,
                         putBackAt_->heading);
        } else {
            StandUpright(rb_->position() + engine::Vectors::up * kResetLift,
                         engine::EulerAngles(rb_->rotation()).y);
        }
    }
    // Cleared so that the next plain reset doesn't return to this place, and before the last event
    // so that a reset started by a handler begins afresh.
    putBackAt_.reset();
    recovery_.Interrupt();
    AfterResetVehicleAction.Invoke();
}

void VehicleController::ResetVehicleAt(VehiclePlace place) {
    putBackAt_ = place;
    ResetVehicle();
}

void VehicleController::RestoreVehicle() {
    putBackAt_ = recovery_.PlaceToReturnTo(rb_ ? rb_->position() : transform().position());
    ResetVehicle();
}

void VehicleController::StandUpright(engine::Vector3 position, float heading) {
    // The caller must have checked rb_. Without clearing both velocities the vehicle would carry
    // its old motion and spin into the new place.
    rb_->SetVelocity(engine::Vectors::zero);
    rb_->SetAngularVelocity(engine::Vectors::zero);
    rb_->SetPosition(position);
    rb_->SetRotation(engine::AngleAxis(heading, engine::Vectors::up));
}

void VehicleController::OnCollisionEnter(const engine::Collision& collision) {
    CollisionAction.Invoke(*this, collision);
}

void VehicleController::OnCollisionStay(const engine::Collision& collision) {
    CollisionStayAction.Invoke(*this, collision);
}

}  // namespace game
