/*
 * Drives the car along its path in fixed steps, sliding it through sharp turns. Each step updates
 * the progress, then either continues a reverse or lets ForwardStep choose steering and pedals,
 * and finally casts a ray ahead when one is due. The ray's result is kept in members and slows
 * later forward steps, so it can be as old as HitDellayTime.
 */
#include "game/ai/DriftAIControl.h"

#include "game/vehicle/CarController.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Degrees of slide below which the hand brake may start a drift.
constexpr float kDriftStartVelocityAngle = 15.0f;
// In a sharp turn, a pedal below this pulls the hand brake.
constexpr float kHandBrakePedal = -0.1f;
constexpr float kStartPointMargin = 0.5f;

}  // namespace

void DriftAIControl::Start() {
    PositioningAIControl::Start();
    // The base Start may leave the driver disabled, in which case the rest of the setup is
    // skipped.
    if (!enabled()) {
        return;
    }
    // An asset of another type still supplies the shared tuning; the drift values then keep their
    // defaults.
    if (const auto* asset = dynamic_cast<const DriftAIConfigAsset*>(AIConfigAsset.get())) {
        DriftAIConfig = asset->DriftConfig;
    }
    const CarController* car = Car();
    const engine::Vector3 e = car != nullptr ? car->Bounds().extents : engine::Vectors::zero;
    // Half extents of 1, 0.7 and 2.3 m give 2.8 m.
    startPointDistance_ = std::max({e.x, e.y, e.z}) + kStartPointMargin;
}

void DriftAIControl::FixedUpdate() {
    if (!Ready() || !HasConfig()) {
        return;
    }
    const float deltaTime = engine::Time::fixedDeltaTime();
    if (Finished()) {
        // StopControls does not touch the hand brake, which is set here to hold the car at the
        // finish.
        StopControls();
        handBrake_ = true;
        return;
    }
    UpdateProgress(deltaTime);
    if (Reverse()) {
        ReverseStep(deltaTime);
    } else {
        ForwardStep(deltaTime);
    }
    const float now = engine::Time::time();
    if (now - lastMainHitTime_ >= DriftAIConfig.HitDellayTime) {
        lastMainHitTime_ = now;
        CastMainRay();
    }
}

void DriftAIControl::ForwardStep(float deltaTime) {
    const float speed = Speed();
    // Both look-ahead distances grow with speed. By the default tuning, 20 m/s gives 15 m to the
    // target and 23 m to the turn point, and the car aims at the midpoint of the two.
    const RoutePoint target = RoutePointAhead(OffsetToTargetPoint() + SpeedFactorToTargetPoint() * speed);
    const RoutePoint turn =
        RoutePointAhead(OffsetTurnPrediction() + SpeedFactorToTurnPrediction() * speed);
    targetPointResult_ = (target.Position + turn.Position) * 0.5f;

    const float lookAngle = std::abs(SignedAngleTo(targetPointResult_));
    float desired = DesiredSpeed(lookAngle, MinSpeed(), MaxSpeed(), MinSpeed(), MaxSpeed());
    if (aheadHit_) {
        const engine::Rigidbody* body = aheadRB_.get();
        // An obstacle without a rigidbody counts as standing still.
        float v = body != nullptr ? engine::Magnitude(body->velocity()) : 0.0f;
        const float reach = DriftAIConfig.ObstacleHitDistance > 0.0f
                                ? distanceToAheadRB_ / DriftAIConfig.ObstacleHitDistance
                                : 1.0f;
        // Blends from the obstacle's speed up to the desired one with distance: an obstacle at 10
        // m/s, 7.5 m away out of 15, cuts a desired 40 to 25. The min below stops a faster
        // obstacle from raising the speed.
        v += (desired - v) * std::clamp(reach, 0.0f, 1.0f);
        desired = std::min(desired, v);
    }
    const float s = PedalFor(std::min(SpeedLimit, desired), speed);
    const CarController* car = Car();
    const float slide = car != nullptr ? car->VelocityAngle() : 0.0f;
    // While the slide is still small, the hand brake takes the place of the brake pedal, whose
    // negative value is clamped away. Once the slide reaches the limit or the turn eases, the
    // normal pedals return.
    if (lookAngle > LookAngleSppedFactor() && slide < kDriftStartVelocityAngle) {
        handBrake_ = s < kHandBrakePedal;
        SetPedals(std::clamp(s, 0.0f, 1.0f));
    } else {
        handBrake_ = false;
        SetPedals(s);
    }
    SteerAt(targetPointResult_);
    // Runs last because it judges the pedals just set and may turn them into a reverse.
    ApplyStuckLaw(deltaTime);
}

void DriftAIControl::CastMainRay() {
    // The old hit is cleared first, so a miss leaves the road ahead free.
    aheadRB_ = nullptr;
    aheadHit_ = false;
    distanceToAheadRB_ = std::numeric_limits<float>::max();
    const engine::Transform& car = transform();
    const CarController* controller = Car();
    const engine::Rigidbody* body = controller != nullptr ? controller->RB() : nullptr;
    const engine::Vector3 heading =
        engine::Normalized(body != nullptr ? body->velocity() : engine::Vectors::zero);
    // Averaging the nose direction with the direction of travel turns the ray toward where a
    // sliding car is heading.
    const engine::Vector3 direction = (car.forward() + heading) * 0.5f;
    const engine::Vector3 origin =
        car.TransformPoint(engine::Vector3(0.0f, DriftAIConfig.HitPointHeight, 0.0f)) +
        direction * startPointDistance_;
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(origin, direction, hit, DriftAIConfig.ObstacleHitDistance,
                                 AiDetectionMask)) {
        distanceToAheadRB_ = hit.distance;
        aheadRB_ = hit.rigidbody();
        // Kept apart from aheadRB_, which is null for a hit on something without a rigidbody.
        aheadHit_ = true;
    }
}

}  // namespace game
