/*
 * Turns a driver's aim point and desired speed into the control values its car reads. A derived
 * driver calls DesiredSpeed, PedalFor, SetPedals and SteerAt in its step, then ApplyStuckLaw,
 * which may override the result with a reverse. While Reverse() is true the driver calls
 * ReverseStep instead, and the controls set at the start of the reverse stay in force. Trigger
 * events independently switch the boost on and off.
 */
#include "game/ai/BaseAIControl.h"

#include "game/ai/AITrigger.h"
#include "game/common/B.h"
#include "game/vehicle/CarController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Below this speed (m/s) the pedal ratio has no meaning.
constexpr float kStandstillSpeed = 0.01f;
// A step counts as stuck when the car is slower than this (m/s) while the pedals together exceed
// kStuckPedals; a car resting with its pedals released is not stuck.
constexpr float kStuckSpeed = 1.0f;
constexpr float kStuckPedals = 0.1f;

}  // namespace

void BaseAIControl::Start() {
    engine::Behaviour::Start();
    car_ = GetComponent<CarController>();
    if (car_) {
        car_->SetCarControl(this);
    }
    AiDetectionMask = 1 << B::GameSettings().LayerForAiDetection.value;
    // Without an asset the default tuning stays in place but HasConfig() remains false, which a
    // driver can test before it moves.
    if (!AIConfigAsset) {
        engine::Log::Warning("AIConfigAsset is Null");
        return;
    }
    BaseAIConfig = AIConfigAsset->AIConfig;
    hasConfig_ = true;
}

// At most one pedal is pressed: -0.3 gives no throttle and 0.3 of brake.
void BaseAIControl::SetPedals(float value) {
    acceleration_ = std::max(value, 0.0f);
    brakeReverse_ = std::max(-value, 0.0f);
}

void BaseAIControl::OnTriggerEnter(engine::Collider& other) {
    auto* trigger = other.gameObject()->GetComponent<AITrigger>();
    // Entering the active trigger again is ignored, so it does not roll for a boost a second time.
    if (trigger != nullptr && trigger != activeTrigger_.get()) {
        SetActiveTrigger(trigger);
    }
}

void BaseAIControl::OnTriggerExit(engine::Collider& other) {
    AITrigger* active = activeTrigger_.get();
    // With overlapping triggers, leaving one that has already been replaced does not disturb the
    // active one.
    if (active != nullptr && active->gameObject() == other.gameObject()) {
        SetActiveTrigger(nullptr);
    }
}

void BaseAIControl::SetActiveTrigger(AITrigger* trigger) {
    AITrigger* old = activeTrigger_.get();
    // The old trigger's boost ends before the new one rolls, so a boost is not carried over from
    // one boosting trigger to the next.
    if (old != nullptr && old->Boost() && boost_) {
        boost_ = false;
    }
    activeTrigger_ = trigger;
    if (trigger != nullptr && trigger->Boost() &&
        engine::Random::value() < trigger->BoostProbability) {
        boost_ = true;
    }
}

float BaseAIControl::TurnSpeedFactor(float lookAngle, float lookAngleFactor) {
    if (lookAngleFactor <= 0.0f) {
        return 1.0f;
    }
    // With a factor of 30, a turn of 15 degrees gives 0.5 and one of 30 or more gives 0.
    return std::clamp(1.0f - std::abs(lookAngle) / lookAngleFactor, 0.0f, 1.0f);
}

float BaseAIControl::PedalFor(float desired, float speed) {
    if (std::abs(speed) < kStandstillSpeed) {
        return desired > 0.0f ? 1.0f : 0.0f;
    }
    // At 20 m/s a desired 25 gives 0.25 throttle and a desired 10 gives -0.5, half brake.
    return std::clamp(desired / speed - 1.0f, -1.0f, 1.0f);
}

float BaseAIControl::Speed() const {
    const CarController* car = car_.get();
    return car != nullptr ? car->CurrentSpeed() : 0.0f;
}

float BaseAIControl::SignedAngleTo(engine::Vector3 worldPoint) const {
    engine::Vector3 local = transform().InverseTransformPoint(worldPoint);
    local.y = 0.0f;
    return engine::SignedAngle(engine::Vectors::forward, local, engine::Vectors::up);
}

void BaseAIControl::SteerAt(engine::Vector3 worldPoint) {
    const CarController* car = car_.get();
    const float maxSteer = car != nullptr ? car->Steer.MaxSteerAngle : 0.0f;
    if (maxSteer <= 0.0f) {
        horizontal_ = 0.0f;
        return;
    }
    // With 30 degrees of maximum steer and a gain of 2, a target 10 degrees aside gives 0.67 of
    // full lock, and one at 15 degrees already gives all of it.
    horizontal_ = std::clamp(SignedAngleTo(worldPoint) / maxSteer * SetSteerAngleMultiplayer(),
                             -1.0f, 1.0f);
}

float BaseAIControl::DesiredSpeed(float lookAngle, float low, float high, float lowerBound,
                                  float upperBound) const {
    const float k = TurnSpeedFactor(lookAngle, LookAngleSppedFactor());
    // With low 6, high 80 and k 0.5 the result is 43. The inner max keeps the clamp's range valid
    // when upperBound is below lowerBound.
    return std::clamp(low + k * (high - low), lowerBound, std::max(lowerBound, upperBound));
}

// Call this after the step's pedals and steering are set, since it reads and may replace them.
// reverseTimer_ measures the stuck time here and the reversing time in ReverseStep, so it is
// zeroed whenever one gives way to the other.
bool BaseAIControl::ApplyStuckLaw(float deltaTime) {
    const bool stuck = std::abs(Speed()) < kStuckSpeed && acceleration_ + brakeReverse_ > kStuckPedals;
    if (!stuck) {
        reverseTimer_ = 0.0f;
        return false;
    }
    reverseTimer_ += deltaTime;
    if (reverseTimer_ < ReverseWaitTime()) {
        return false;
    }
    // With a limit of 6 s and a reverse that ended at 100 s, being stuck long enough at 105 s
    // resets the car, while at 107 s it reverses again.
    if (engine::Time::time() - lastReverseTime_ > BetweenReverseTimeForReset()) {
        reverseTimer_ = 0.0f;
        reverse_ = true;
        // Steering is mirrored and the whole pedal effort moves to brake and reverse.
        horizontal_ = -horizontal_;
        brakeReverse_ = acceleration_ + brakeReverse_;
        acceleration_ = 0.0f;
        return true;
    }
    StopControls();
    reverseTimer_ = 0.0f;
    if (CarController* car = car_.get()) {
        car->ResetVehicle();
    }
    return false;
}

void BaseAIControl::ReverseStep(float deltaTime) {
    reverseTimer_ += deltaTime;
    if (reverseTimer_ >= ReverseTime()) {
        lastReverseTime_ = engine::Time::time();
        reverse_ = false;
        reverseTimer_ = 0.0f;
    }
}

// The hand brake and boost are left as they are; a caller that wants the car held sets the hand
// brake itself.
void BaseAIControl::StopControls() {
    horizontal_ = 0.0f;
    acceleration_ = 0.0f;
    brakeReverse_ = 0.0f;
}

}  // namespace game
