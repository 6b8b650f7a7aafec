#pragma once

#include "game/ai/PositioningAIControl.h"
#include "game/ai/RaceAIConfigAsset.h"

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

#include <array>
#include <limits>

namespace engine {
class Rigidbody;
}

namespace game {

// Drives a path like a racer: aims at a point ahead, slows for turns and for
// slower cars ahead, swerves within the path's overtake zones around what
// five rays see, and reverses or resets itself when stuck.
class RaceAIControl : public PositioningAIControl {
public:
    game::RaceAIConfig RaceAIConfig;

    const RoutePoint& TargetPoint() const { return targetPoint_; }
    const RoutePoint& TurnPredictionPoint() const { return turnPredictionPoint_; }
    // Metres right of the line.
    float CurrentHorizontalOffset() const { return currentHorizontalOffset_; }
    engine::Rigidbody* AheadRB() const { return aheadRB_.get(); }
    float DistanceToAheadCollider() const { return distanceToAheadCollider_; }

    void Start() override;
    void FixedUpdate() override;

private:
    void ForwardStep(float deltaTime);
    float SpeedForObstacle(float desired) const;
    float SwerveTarget() const;
    void MoveOffset(float target, float deltaTime);
    void CastMainRays();
    void CastAdditionalRays();

    RoutePoint targetPoint_;
    RoutePoint turnPredictionPoint_;
    float currentHorizontalOffset_ = 0.0f;
    engine::Ref<engine::Rigidbody> aheadRB_;
    bool aheadHit_ = false;
    float distanceToAheadCollider_ = std::numeric_limits<float>::max();
    // Left front, right front, centre front.
    std::array<engine::Vector3, 3> mainHitPoints_{};
    std::array<bool, 3> mainHits_{};
    std::array<float, 3> mainHitDistances_{};
    // Left rear, right rear.
    std::array<engine::Vector3, 2> additionalHitPoints_{};
    std::array<bool, 2> additionalHits_{};
    float lastMainHitsTime_ = -1.0e6f;
    float lastAdditionalHitsTime_ = -1.0e6f;
};

}  // namespace game
