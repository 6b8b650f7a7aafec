#pragma once

#include "engine/anim/Limb.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <array>

namespace engine {

class Skeleton;
class Transform;

// The full-body solver that pins a character's hands, feet and pelvis to
// targets (a rider's hands on the grips, feet on the pegs). It runs after
// LateUpdate, on the pose the animator and LateUpdate left: first the body
// effector moves the pelvis, then each limb is a two-bone solve towards its
// effector with its chain's bend goal as the pole.
class BipedIK : public Behaviour {
public:
    enum class Effector { LeftHand, RightHand, LeftFoot, RightFoot, Body };

    struct EffectorSettings {
        Ref<Transform> target;
        float positionWeight = 0.0f;
        float rotationWeight = 0.0f;
    };

    struct ChainSettings {
        // The elbow or knee bends towards this transform, by `bendGoalWeight`.
        Ref<Transform> bendGoal;
        float bendGoalWeight = 0.0f;
        // Arms only: how much the clavicle turns to help the hand reach a
        // target beyond the arm's length (0 keeps the shoulder still).
        float reach = 0.0f;
        // How much the solved rotations replace the animated ones; below 1
        // the limb keeps some of its animation and may fall short.
        float mappingWeight = 1.0f;
    };

    EffectorSettings& effector(Effector which) { return effectors_[static_cast<int>(which)]; }
    ChainSettings& chain(Limb limb) { return chains_[static_cast<int>(limb)]; }

    // Scales every effector's position and rotation weight; 0 turns the solver off.
    float IKPositionWeight() const { return ikPositionWeight_; }
    void SetIKPositionWeight(float weight);

    void OnEnable() override;
    void OnDisable() override;

    // The AnimationSystem calls this after LateUpdate.
    void Solve();

private:
    Skeleton* skeleton();
    void SolveBody(Skeleton& bones);
    void SolveLimb(Skeleton& bones, Limb limb, Effector end);
    void ReachWithShoulder(Skeleton& bones, Limb limb, Vector3 target, float weight);

    std::array<EffectorSettings, 5> effectors_{};
    std::array<ChainSettings, kLimbCount> chains_{};
    float ikPositionWeight_ = 1.0f;
    Ref<Skeleton> skeleton_;
};

}  // namespace engine
