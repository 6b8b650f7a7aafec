#pragma once

#include "game/effects/CollissionParticles.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/math/Vector.h"

#include <deque>
#include <map>
#include <vector>

namespace engine {
class Collision;
class TrailRenderer;
class Transform;
}  // namespace engine

namespace game {

class VehicleController;
class Wheel;

// A vehicle's tyre and contact effects: each frame one particle from every
// wheel (what its surface gives off, rolling or slipping), a skid mark behind
// every slipping wheel, and sparks where the vehicle hits something. Skid
// marks come from a pool of trails that stay where they were laid and fade.
class VehicleVFX : public engine::Behaviour {
public:
    // Height of a skid mark above the tyre's lowest point (m).
    static constexpr float OffsetHitHeightForTrail = 0.05f;
    // Relative speed (m/s) above which a sliding contact throws sparks.
    static constexpr float kStayImpactSpeed = 5.0f;
    // Below this speed (m/s) a sliding contact throws nothing.
    static constexpr float kStayMinSpeed = 1.0f;
    // A particle never starts smaller than this share of its system's size,
    // however cold the tyre or slow the wheel.
    static constexpr float kSmallestParticleShare = 0.2f;
    // The share of the vehicle's velocity a tyre particle leaves with: our
    // particles feel no air, so a puff given all of it would ride along
    // under the vehicle instead of staying behind.
    static constexpr float kInheritedBodyVelocity = 0.25f;
    // An upright vehicle (its up within about 45 degrees of the world's) that
    // touches only what lies under it, face on, throws no sparks: that is its
    // own undertray or wheel guards on the road in a hard drift or landing,
    // not a hit.
    static constexpr float kUprightCosine = 0.7f;

    // Seconds between two collision effects at least.
    float MinTimeBetweenCollisions = 0.1f;
    // Most skid marks one vehicle has at once, laid or fading: when all are
    // taken, the one that has faded longest is laid again.
    int MaxTrails = 12;
    engine::Ref<engine::ParticleSystem> DefaultCollisionParticles;
    std::vector<CollissionParticles> CollisionParticlesList;
    // The skid mark's template; switched off when the component starts.
    engine::Ref<engine::TrailRenderer> TrailRef;
    float LastCollisionTime = 0.0f;

    VehicleController* Vehicle() const { return vehicle_.get(); }
    engine::Transform* ParentForEffects() const { return parentForEffects_.get(); }
    // The skid mark each wheel draws now, or null.
    engine::TrailRenderer* ActiveTrail(const Wheel& wheel) const;
    const std::deque<engine::Ref<engine::TrailRenderer>>& FreeTrails() const { return freeTrails_; }
    // Every skid mark this vehicle has made: laid, fading or free.
    int TrailCount() const { return static_cast<int>(allTrails_.size()); }

    void UpdateTrail(Wheel& wheel, bool hasSlip);
    // A free (or the longest-faded) trail moved to the point and cleared;
    // null when every trail is being laid.
    engine::TrailRenderer* GetTrail(engine::Vector3 startPos);
    void SetTrailAsFree(engine::TrailRenderer& trail);
    void ResetAllTrails();
    void CollisionStay(VehicleController& vehicle, const engine::Collision& collision);
    void PlayCollisionParticles(VehicleController& vehicle, const engine::Collision& collision);
    engine::ParticleSystem* GetParticlesForCollision(int layer, float collisionMagnitude) const;

    // The scene-wide holder of every vehicle's effects, made on first need.
    static engine::Transform& EffectsHolder();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

protected:
    // The creation step: false when the component stood down. Derived
    // effects run the base step first.
    virtual bool CreateEffects();
    virtual void UpdateEffects();

private:
    struct FadingTrail {
        engine::Ref<engine::TrailRenderer> trail;
        engine::SequenceHandle wait;
    };

    void EmitTyreParticles(Wheel& wheel, bool slip, float random);
    bool TouchesGroundBelow(const engine::Collision& collision) const;
    engine::TrailRenderer* MakeTrail();
    engine::TrailRenderer* TakeLongestFaded();
    engine::Sequence WaitVisibleTrail(engine::Ref<engine::TrailRenderer> trail);
    void Unsubscribe();

    engine::Ref<VehicleController> vehicle_;
    engine::Ref<engine::Transform> parentForEffects_;
    std::map<const Wheel*, engine::Ref<engine::TrailRenderer>> activeTrails_;
    std::deque<engine::Ref<engine::TrailRenderer>> freeTrails_;
    std::deque<FadingTrail> fadingTrails_;
    std::vector<engine::Ref<engine::TrailRenderer>> allTrails_;
    engine::EventHandle resetHandle_;
    engine::EventHandle collisionHandle_;
    engine::EventHandle collisionStayHandle_;
    bool created_ = false;
};

}  // namespace game
