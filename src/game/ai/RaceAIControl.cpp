/*
 * Drives a car along a path in physics steps, acting on what rays cast in earlier steps saw. A
 * forward step finds its target point first, because the swerve code reads the overtake zones
 * stored in it, then sets pedals, sideways offset and steering in turn. Rays are cast afterwards
 * at their own intervals, and their results reach the speed and swerve code through shared hit
 * fields that keep their values between casts.
 */
#include "game/ai/RaceAIControl.h"

#include "game/ai/AIPath.h"
#include "game/vehicle/CarController.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Metres short of the obstacle at which the car matches its speed.
constexpr float kObstacleMargin = 2.0f;
constexpr float kFreeSwerveRate = 0.2f;

}  // namespace

void RaceAIControl::Start() {
    PositioningAIControl::Start();
    if (!enabled()) {
        return;
    }
    // An asset of another type, or none, leaves the component's own RaceAIConfig in force.
    if (const auto* asset = dynamic_cast<const RaceAIConfigAsset*>(AIConfigAsset.get())) {
        RaceAIConfig = asset->RaceConfig;
    }
    const CarController* car = Car();
    const engine::Bounds bounds = car != nullptr ? car->Bounds() : engine::Bounds{};
    const engine::Vector3 c = bounds.center;
    const engine::Vector3 e = bounds.extents;
    const float h = RaceAIConfig.HitPointHeight;
    // Points are in the car's local space, x to the right and z forward. SwerveTarget relies on
    // the order left, right, centre, and CastMainRays gives index 2 half the ray length.
    mainHitPoints_ = {engine::Vector3(-(e.x + RaceAIConfig.OffsetForMainHitPoints), h, e.z),
                      engine::Vector3(e.x + RaceAIConfig.OffsetForMainHitPoints, h, e.z),
                      engine::Vector3(c.x, h, e.z + 1.0f)};
    additionalHitPoints_ = {engine::Vector3(-(e.x + RaceAIConfig.OffsetForAdditionalHitPoints), h, -e.z),
                            engine::Vector3(e.x + RaceAIConfig.OffsetForAdditionalHitPoints, h, -e.z)};
}

void RaceAIControl::FixedUpdate() {
    if (!Ready() || !HasConfig()) {
        return;
    }
    const float deltaTime = engine::Time::fixedDeltaTime();
    if (Finished()) {
        handBrake_ = true;
        StopControls();
        return;
    }
    handBrake_ = false;
    UpdateProgress(deltaTime);
    if (Reverse()) {
        ReverseStep(deltaTime);
    } else {
        ForwardStep(deltaTime);
    }
    const float now = engine::Time::time();
    // The initial time of -1e6 makes both casts due on the first step that gets here. They run
    // after driving, so a step acts on hits at least one step old.
    if (now - lastMainHitsTime_ >= RaceAIConfig.MainHitDellayTime) {
        lastMainHitsTime_ = now;
        CastMainRays();
    }
    if (now - lastAdditionalHitsTime_ >= RaceAIConfig.AdditionalHitDellayTime) {
        lastAdditionalHitsTime_ = now;
        CastAdditionalRays();
    }
}

void RaceAIControl::ForwardStep(float deltaTime) {
    const float speed = Speed();
    targetPoint_ = RoutePointAhead(OffsetToTargetPoint() + SpeedFactorToTargetPoint() * speed);
    turnPredictionPoint_ =
        RoutePointAhead(OffsetTurnPrediction() + SpeedFactorToTurnPrediction() * speed);

    const float lookAngle = std::abs(SignedAngleTo(turnPredictionPoint_.Position));
    float desired = DesiredSpeed(lookAngle, MinSpeed(), SpeedLimit, MinSpeed(), MaxSpeed());
    desired = SpeedForObstacle(desired);
    SetPedals(PedalFor(std::min(SpeedLimit, desired), speed));

    MoveOffset(SwerveTarget(), deltaTime);
    // Up crossed with the path direction points right, so a positive offset moves the aim right of
    // the line. Where Direction is zero the offset has no effect and the car aims at the path
    // point itself.
    const engine::Vector3 side = engine::Cross(engine::Vectors::up, targetPoint_.Direction);
    SteerAt(targetPoint_.Position + currentHorizontalOffset_ * side);
    ApplyStuckLaw(deltaTime);
}

float RaceAIControl::SpeedForObstacle(float desired) const {
    if (!aheadHit_) {
        return desired;
    }
    const engine::Rigidbody* body = aheadRB_.get();
    float v = body != nullptr ? engine::Magnitude(body->velocity()) : 0.0f;
    // Two blends lead from the obstacle's speed back towards the desired one, first by
    // Aggressiveness, then by distance. With desired 30, obstacle 10, Aggressiveness 0.5, a hit at
    // 12 and ObstacleHitDistance 20, v becomes 20, reach is (12 - 2) / 20 = 0.5 and the result is
    // 25.
    v += (desired - v) * std::clamp(RaceAIConfig.Aggressiveness, 0.0f, 1.0f);
    const float reach = RaceAIConfig.ObstacleHitDistance > 0.0f
                            ? (distanceToAheadCollider_ - kObstacleMargin) / RaceAIConfig.ObstacleHitDistance
                            : 1.0f;
    v += (desired - v) * std::clamp(reach, 0.0f, 1.0f);
    return std::min(desired, v);
}

float RaceAIControl::SwerveTarget() const {
    const float right = targetPoint_.OvertakeZoneRight;
    const float left = -targetPoint_.OvertakeZoneLeft;
    const bool leftFront = mainHits_[0];
    const bool rightFront = mainHits_[1];
    const bool centre = mainHits_[2];
    if (leftFront && rightFront) {
        if (OffsetToTargetPoint() != 0.0f && mainHitDistances_[0] < mainHitDistances_[1]) {
            return right;
        }
        return left;
    }
    if (leftFront) {
        return right;
    }
    if (rightFront) {
        return left;
    }
    if (centre) {
        return currentHorizontalOffset_ > 0.0f ? right : left;
    }
    // To come back from the right the left rear ray must be clear, and the other way round, so the
    // car does not cut in on one beside it. Otherwise it holds its offset.
    if ((currentHorizontalOffset_ > 0.0f && !additionalHits_[0]) ||
        (currentHorizontalOffset_ < 0.0f && !additionalHits_[1])) {
        return 0.0f;
    }
    return currentHorizontalOffset_;
}

void RaceAIControl::MoveOffset(float target, float deltaTime) {
    // The closer the obstacle, the faster the swerve: a hit at 5 with ObstacleHitDistance 20 gives
    // 1 - 5 / 20 = 0.75, one at 20 gives 0.
    const float rate = aheadHit_ && RaceAIConfig.ObstacleHitDistance > 0.0f
                           ? 1.0f - distanceToAheadCollider_ / RaceAIConfig.ObstacleHitDistance
                           : kFreeSwerveRate;
    const float maxDelta = std::max(rate, 0.0f) * deltaTime * RaceAIConfig.ChangeHorizontalOffsetSpeed;
    currentHorizontalOffset_ =
        engine::Mathf::MoveTowards(currentHorizontalOffset_, target, maxDelta);
    // Zones can change along the path, so an offset that was within them may now lie outside. The
    // inner max keeps the upper bound from falling below the lower, which std::clamp does not
    // allow.
    currentHorizontalOffset_ = std::clamp(currentHorizontalOffset_, -targetPoint_.OvertakeZoneLeft,
                                          std::max(-targetPoint_.OvertakeZoneLeft,
                                                   targetPoint_.OvertakeZoneRight));
}

void RaceAIControl::CastMainRays() {
    aheadRB_ = nullptr;
    aheadHit_ = false;
    distanceToAheadCollider_ = std::numeric_limits<float>::max();
    const engine::Transform& car = transform();
    for (size_t i = 0; i < mainHitPoints_.size(); ++i) {
        const engine::Vector3 local = mainHitPoints_[i];
        const engine::Vector3 localDirection = engine::Normalized(engine::Vector3(
            -local.x * RaceAIConfig.OffsetForMainHitDirections, 0.0f, RaceAIConfig.ObstacleHitDistance));
        const float length = i == 2 ? RaceAIConfig.ObstacleHitDistance * 0.5f
                                    : RaceAIConfig.ObstacleHitDistance;
        engine::RaycastHit hit;
        mainHits_[i] = engine::Physics::Raycast(car.TransformPoint(local),
                                                car.TransformDirection(localDirection), hit, length,
                                                AiDetectionMask);
        mainHitDistances_[i] = mainHits_[i] ? hit.distance : std::numeric_limits<float>::max();
        if (mainHits_[i] && hit.distance < distanceToAheadCollider_) {
            distanceToAheadCollider_ = hit.distance;
            aheadRB_ = hit.rigidbody();
            aheadHit_ = true;
        }
    }
}

void RaceAIControl::CastAdditionalRays() {
    const engine::Transform& car = transform();
    const CarController* controller = Car();
    // These rays start at the tail, so the car's length is added to let them reach
    // ObstacleHitDistance past the nose.
    const float carLength = controller != nullptr ? 2.0f * controller->Bounds().extents.z : 0.0f;
    for (size_t i = 0; i < additionalHitPoints_.size(); ++i) {
        additionalHits_[i] = engine::Physics::Raycast(car.TransformPoint(additionalHitPoints_[i]),
                                                      car.forward(),
                                                      RaceAIConfig.ObstacleHitDistance + carLength,
                                                      AiDetectionMask);
    }
}

}  // namespace game
