#pragma once

#include "game/ai/BaseAIControl.h"
#include "game/ai/PursuitAIConfigAsset.h"

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace engine {
class Transform;
}

namespace game {

// Chases a target object directly, between speed bounds that the police
// chaser sets; it stands on the hand brake until the chaser sets InPursuit.
class PursuitAIControl : public BaseAIControl {
public:
    static constexpr float kTriggerDistance = 9.0f;
    static constexpr float kReversingTriggerDistance = 6.0f;

    engine::Ref<engine::Transform> TargetRB;
    game::PursuitAIConfig PursuitAIConfig;
    // Metres per second; 0 until the chaser sets them.
    float RealMinSpeed = 0.0f;
    float RealMaxSpeed = 0.0f;
    bool InPursuit = false;
    // Set by the chaser near sharp corners.
    bool Curve = false;
    // Metres at which the chaser counts its next route node as reached: the
    // driver shortens it for a while after it had to reverse.
    float TriggerDistance = kTriggerDistance;

    engine::Vector3 TargetPoint() const { return targetPoint_; }
    engine::Vector3 TurnPredictionPoint() const { return turnPredictionPoint_; }
    bool BoolReverse() const { return boolReverse_; }

    // Where the target will be: ahead of it along its motion (or its nose
    // when it stands) by the prediction offset and its speed.
    engine::Vector3 PredictTarget(const engine::Transform& target) const;

    void Start() override;
    void FixedUpdate() override;

private:
    void ForwardStep(float deltaTime);
    void UpdateReverseMemory(float deltaTime);

    engine::Vector3 targetPoint_{0.0f};
    engine::Vector3 turnPredictionPoint_{0.0f};
    bool boolReverse_ = false;
    float timeReverse_ = 0.0f;
};

}  // namespace game
