/*
 * Applies hand, foot and look-at goals to the bones of a pose. BeginPass seeds the goals from the
 * current pose, callers then adjust them through the accessors, and Solve turns the bones. Solve
 * is const and writes only to the skeleton's transforms, so the goals and weights last until the
 * next BeginPass.
 */
#include "engine/anim/AnimatorIK.h"

#include "engine/anim/Limb.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/TwoBoneIK.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

// Goals and hints share an index: foot/knee, hand/elbow.
constexpr std::array<Limb, 4> kGoalLimbs{Limb::LeftLeg, Limb::RightLeg, Limb::LeftArm,
                                         Limb::RightArm};

// Turns `bone` about its pivot so that the look direction `current` moves
// towards `wanted` by `weight`.
void TurnTowards(Transform& bone, Vector3 current, Vector3 wanted, float weight) {
    if (weight <= 0.0f) {
        return;
    }
    // Slerp from identity takes a share of the turn: a weight of 0.5 on a 90 degree turn gives 45.
    // Multiplying on the left applies it in world space.
    const Quaternion turn = Slerp(Quaternions::identity, FromToRotation(current, wanted), weight);
    bone.SetRotation(Normalize(turn * bone.rotation()));
}

}  // namespace

void AnimatorIK::BeginPass(const Skeleton& skeleton) {
    for (size_t i = 0; i < goals_.size(); ++i) {
        // goals_[i] belongs to kGoalLimbs[i], whose order must match AvatarIKGoal and
        // AvatarIKHint, because the accessors cast those enums straight to an index.
        const LimbBones& bones = BonesOf(kGoalLimbs[i]);
        Goal& goal = goals_[i];
        // Seeding means a caller that sets only a weight holds the limb where the animation put
        // it. A missing bone leaves the old values in place, but its weights are still zeroed
        // below.
        if (const Transform* end = skeleton.GetBoneTransform(bones.end)) {
            goal.position = end->position();
            goal.rotation = end->rotation();
        }
        if (const Transform* middle = skeleton.GetBoneTransform(bones.lower)) {
            goal.hintPosition = middle->position();
        }
        goal.positionWeight = 0.0f;
        goal.rotationWeight = 0.0f;
        goal.hintWeight = 0.0f;
    }
    lookAt_.weight = 0.0f;
}

void AnimatorIK::Solve(const Skeleton& skeleton, Vector3 characterForward) const {
    SolveLookAt(skeleton);
    SolveLimbs(skeleton, characterForward);
}

void AnimatorIK::SolveLookAt(const Skeleton& skeleton) const {
    Transform* head = skeleton.GetBoneTransform(HumanBone::Head);
    Transform* chest = skeleton.GetBoneTransform(HumanBone::UpperChest);
    if (lookAt_.weight <= 0.0f || head == nullptr || chest == nullptr) {
        return;
    }
    const Vector3 animatedLook = head->forward();
    Vector3 wanted = Normalized(lookAt_.position - head->position());
    // A target at the head's own position gives no direction to look in.
    if (SqrMagnitude(wanted) == 0.0f) {
        return;
    }
    // A clampWeight of 0.75 gives a limit of 45 degrees.
    const float limit = 180.0f * (1.0f - Mathf::Clamp01(lookAt_.clampWeight));
    const float angle = Angle(animatedLook, wanted);
    if (angle > limit) {
        // An angle of 120 with a limit of 90 takes 90 / 120 = 0.75 of the turn. The angle is above
        // a limit of at least zero here, so the divisor is never zero.
        const Quaternion clamped =
            Slerp(Quaternions::identity, FromToRotation(animatedLook, wanted), limit / angle);
        wanted = clamped * animatedLook;
    }
    const float weight = Mathf::Clamp01(lookAt_.weight);
    TurnTowards(*chest, head->forward(), wanted, weight * Mathf::Clamp01(lookAt_.bodyWeight));
    // The head's forward is read again because turning the chest has carried the head along; only
    // the remaining angle is left to share.
    TurnTowards(*head, head->forward(), wanted, weight * Mathf::Clamp01(lookAt_.headWeight));
    for (HumanBone eye : {HumanBone::LeftEye, HumanBone::RightEye}) {
        if (Transform* bone = skeleton.GetBoneTransform(eye)) {
            TurnTowards(*bone, bone->forward(), wanted,
                        weight * Mathf::Clamp01(lookAt_.eyesWeight));
        }
    }
}

void AnimatorIK::SolveLimbs(const Skeleton& skeleton, Vector3 characterForward) const {
    for (size_t i = 0; i < goals_.size(); ++i) {
        const Goal& goal = goals_[i];
        const TwoBoneChain chain = TwoBoneChain::Of(skeleton, kGoalLimbs[i]);
        SolveTwoBone(chain, {goal.position, goal.positionWeight, goal.hintPosition, goal.hintWeight,
                             NaturalFold(kGoalLimbs[i], characterForward)});
        // The end bone turns last, since solving the chain moves the bones that carry it.
        RotateEnd(chain, goal.rotation, goal.rotationWeight);
    }
}

}  // namespace engine
