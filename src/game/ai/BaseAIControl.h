#pragma once

#include "game/ai/BaseAIConfig.h"
#include "game/ai/BaseAIConfigAsset.h"
#include "game/vehicle/ICarControl.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

#include <cstdint>
#include <memory>

namespace game {

class AITrigger;
class CarController;

// The common base of the AI drivers: it is its car's control source, holds
// the five control values the car reads each physics step, its tuning, the
// boost of AI trigger volumes, and the laws every driver steers, brakes and
// frees itself by.
class BaseAIControl : public engine::Behaviour, public ICarControl {
public:
    std::shared_ptr<BaseAIConfigAsset> AIConfigAsset;
    game::BaseAIConfig BaseAIConfig;
    float Pitch = 0.0f;
    int32_t AiDetectionMask = 0;

    float Acceleration() const override { return acceleration_; }
    float BrakeReverse() const override { return brakeReverse_; }
    float Horizontal() const override { return horizontal_; }
    bool HandBrake() const override { return handBrake_; }
    bool Boost() const override { return boost_; }

    CarController* Car() const { return car_.get(); }
    AITrigger* ActiveTrigger() const { return activeTrigger_.get(); }
    bool HasConfig() const { return hasConfig_; }
    bool Reverse() const { return reverse_; }
    float ReverseTimer() const { return reverseTimer_; }

    float MaxSpeed() const { return BaseAIConfig.MaxSpeed; }
    float MinSpeed() const { return BaseAIConfig.MinSpeed; }
    float ReverseWaitTime() const { return BaseAIConfig.ReverseWaitTime; }
    float ReverseTime() const { return BaseAIConfig.ReverseTime; }
    float BetweenReverseTimeForReset() const { return BaseAIConfig.BetweenReverseTimeForReset; }
    float OffsetToTargetPoint() const { return BaseAIConfig.OffsetToTargetPoint; }
    float SpeedFactorToTargetPoint() const { return BaseAIConfig.SpeedFactorToTargetPoint; }
    float OffsetTurnPrediction() const { return BaseAIConfig.OffsetTurnPrediction; }
    float SpeedFactorToTurnPrediction() const { return BaseAIConfig.SpeedFactorToTurnPrediction; }
    float LookAngleSppedFactor() const { return BaseAIConfig.LookAngleSppedFactor; }
    float SetSteerAngleMultiplayer() const { return BaseAIConfig.SetSteerAngleMultiplayer; }

    // One signed pedal: positive is throttle, negative brake and reverse.
    void SetPedals(float value);
    void SetActiveTrigger(AITrigger* trigger);

    // k of the turn-speed law for a turn of lookAngle degrees: 1 straight
    // ahead, falling to 0 at LookAngleSppedFactor and staying there beyond.
    static float TurnSpeedFactor(float lookAngle, float lookAngleFactor);
    // The pedal that brings speed to desired: their ratio less one, within
    // -1..1; from standstill full throttle for any positive desired speed.
    static float PedalFor(float desired, float speed);

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

protected:
    // Degrees from the car's nose to a world point about the up axis, height ignored.
    float SignedAngleTo(engine::Vector3 worldPoint) const;
    void SteerAt(engine::Vector3 worldPoint);
    // The turn-speed law: low..high by the turn ahead, within [lowerBound, upperBound].
    float DesiredSpeed(float lookAngle, float low, float high, float lowerBound,
                       float upperBound) const;
    float Speed() const;
    // Returns true when this step started a reverse.
    bool ApplyStuckLaw(float deltaTime);
    void ReverseStep(float deltaTime);
    void StopControls();

    float acceleration_ = 0.0f;
    float brakeReverse_ = 0.0f;
    float horizontal_ = 0.0f;
    bool handBrake_ = false;
    bool boost_ = false;

private:
    engine::Ref<CarController> car_;
    engine::Ref<AITrigger> activeTrigger_;
    bool hasConfig_ = false;
    bool reverse_ = false;
    float reverseTimer_ = 0.0f;
    // Game time the last reverse ended; far in the past until one has.
    float lastReverseTime_ = -1.0e6f;
};

}  // namespace game
