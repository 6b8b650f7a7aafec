/*
 * Drives a chaser at a target in physics steps, each either reversing or going forward.
 * ForwardStep takes its speed from the angle to a predicted point but steers at the target's
 * present position. When the stuck law fires, boolReverse_ is raised, and UpdateReverseMemory
 * shortens TriggerDistance for as long as the flag stands.
 */
#include "game/ai/PursuitAIControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// In a marked corner above this speed (m/s) the chaser all but stops accelerating.
constexpr float kCurveSpeed = 25.0f;
constexpr float kCurveDesiredSpeed = 1.2f;
// Seconds the shortened trigger distance lasts after a reverse.
constexpr float kReverseMemory = 5.0f;

}  // namespace

void PursuitAIControl::Start() {
    BaseAIControl::Start();
    // A missing asset, or one of another type, leaves the default values in place.
    if (const auto* asset = dynamic_cast<const PursuitAIConfigAsset*>(AIConfigAsset.get())) {
        PursuitAIConfig = asset->PursuitConfig;
    }
}

void PursuitAIControl::FixedUpdate() {
    if (!HasConfig()) {
        return;
    }
    const float deltaTime = engine::Time::fixedDeltaTime();
    if (Reverse()) {
        ReverseStep(deltaTime);
    } else {
        ForwardStep(deltaTime);
    }
    UpdateReverseMemory(deltaTime);
}

engine::Vector3 PursuitAIControl::PredictTarget(const engine::Transform& target) const {
    const engine::Rigidbody* body = target.gameObject()->GetComponent<engine::Rigidbody>();
    const engine::Vector3 velocity = body != nullptr ? body->velocity() : engine::Vectors::zero;
    const float speed = engine::Magnitude(velocity);
    // Below 0.1 m/s the velocity is too small to give a steady direction or a sound division, so
    // the target's nose is used.
    const engine::Vector3 heading = speed > 0.1f ? velocity / speed : target.forward();
    return target.position() +
           heading * (OffsetTurnPrediction() + SpeedFactorToTurnPrediction() * speed);
}

void PursuitAIControl::ForwardStep(float deltaTime) {
    const engine::Transform* target = TargetRB.get();
    if (!InPursuit || target == nullptr) {
        StopControls();
        handBrake_ = true;
        return;
    }
    handBrake_ = false;
    targetPoint_ = target->position();
    turnPredictionPoint_ = PredictTarget(*target);
    const float speed = Speed();
    const float lookAngle = std::abs(SignedAngleTo(turnPredictionPoint_));
    float desired = DesiredSpeed(lookAngle, RealMinSpeed, RealMaxSpeed, RealMinSpeed, RealMaxSpeed);
    // This overrides the angle-based speed only above 25 m/s; a slower chaser takes the corner
    // within its normal bounds.
    if (Curve && speed > kCurveSpeed) {
        desired = kCurveDesiredSpeed;
    }
    SetPedals(PedalFor(desired, speed));
    SteerAt(targetPoint_);
    if (ApplyStuckLaw(deltaTime)) {
        boolReverse_ = true;
    }
}

void PursuitAIControl::UpdateReverseMemory(float deltaTime) {
    if (!boolReverse_) {
        return;
    }
    // Written again in each step while the flag is up. The clock runs from the step that raised
    // the flag, not from the end of the reversing.
    TriggerDistance = kReversingTriggerDistance;
    timeReverse_ += deltaTime;
    if (timeReverse_ >= kReverseMemory) {
        timeReverse_ = 0.0f;
        boolReverse_ = false;
        TriggerDistance = kTriggerDistance;
    }
}

}  // namespace game
