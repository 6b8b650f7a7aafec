#pragma once

#include "game/ai/DriftAIConfigAsset.h"
#include "game/ai/PositioningAIControl.h"

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

#include <limits>

namespace engine {
class Rigidbody;
}

namespace game {

// Drives a path loosely: aims between two look-ahead points and throws the
// car into sharp turns with the hand brake instead of the brake pedal.
class DriftAIControl : public PositioningAIControl {
public:
    game::DriftAIConfig DriftAIConfig;

    engine::Vector3 TargetPointResult() const { return targetPointResult_; }
    engine::Rigidbody* AheadRB() const { return aheadRB_.get(); }

    void Start() override;
    void FixedUpdate() override;

private:
    void ForwardStep(float deltaTime);
    void CastMainRay();

    engine::Vector3 targetPointResult_{0.0f};
    engine::Ref<engine::Rigidbody> aheadRB_;
    bool aheadHit_ = false;
    float distanceToAheadRB_ = std::numeric_limits<float>::max();
    float lastMainHitTime_ = -1.0e6f;
    // Metres ahead of the car's centre where the ray starts.
    float startPointDistance_ = 0.0f;
};

}  // namespace game
