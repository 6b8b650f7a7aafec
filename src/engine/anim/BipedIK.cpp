/*
 * Pulls an animated skeleton towards effector targets while the component is enabled and
 * registered with the AnimationSystem. Solve places the hips first, because the limbs hang from
 * them, then handles the legs and arms. Each limb goes through a shoulder reach, a two-bone solve,
 * a blend back towards the animation and a final turn of its end bone.
 */
#include "engine/anim/BipedIK.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/TwoBoneIK.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

struct LocalRotations {
    Quaternion upper;
    Quaternion lower;
};

// Local rotations leave out whatever the hips and shoulder have done, so blending back to them
// undoes only the limb's own bending.
LocalRotations ReadLocal(const TwoBoneChain& chain) {
    return {chain.upper->localRotation(), chain.lower->localRotation()};
}

// Keeps `mappingWeight` of the solve, the rest of the animation.
void MapOntoAnimation(const TwoBoneChain& chain, const LocalRotations& animated,
                      float mappingWeight) {
    if (mappingWeight >= 1.0f) {
        return;
    }
    const float keep = Mathf::Clamp01(mappingWeight);
    // A mappingWeight of 0.25 ends a quarter of the way from the animated rotation to the solved
    // one; zero or less restores the animation.
    chain.upper->SetLocalRotation(Slerp(animated.upper, chain.upper->localRotation(), keep));
    chain.lower->SetLocalRotation(Slerp(animated.lower, chain.lower->localRotation(), keep));
}

}  // namespace

void BipedIK::SetIKPositionWeight(float weight) {
    ikPositionWeight_ = Mathf::Clamp01(weight);
}

void BipedIK::OnEnable() {
    Behaviour::OnEnable();
    Runtime::Current().Service<AnimationSystem>().bodySolvers().Add(this);
}

void BipedIK::OnDisable() {
    Behaviour::OnDisable();
    // FindService can return null, so disabling also works when the system is no longer there.
    if (auto* system = Runtime::Current().FindService<AnimationSystem>()) {
        system->bodySolvers().Remove(this);
    }
}

Skeleton* BipedIK::skeleton() {
    // The result is kept once found; until then each call searches again, so a skeleton added
    // later is picked up.
    if (!skeleton_) {
        skeleton_ = GetComponentInChildren<Skeleton>(true);
    }
    return skeleton_.get();
}

void BipedIK::Solve() {
    Skeleton* bones = skeleton();
    if (bones == nullptr || ikPositionWeight_ <= 0.0f) {
        return;
    }
    SolveBody(*bones);
    SolveLimb(*bones, Limb::LeftLeg, Effector::LeftFoot);
    SolveLimb(*bones, Limb::RightLeg, Effector::RightFoot);
    SolveLimb(*bones, Limb::LeftArm, Effector::LeftHand);
    SolveLimb(*bones, Limb::RightArm, Effector::RightHand);
}

void BipedIK::SolveBody(Skeleton& bones) {
    const EffectorSettings& body = effector(Effector::Body);
    Transform* hips = bones.GetBoneTransform(HumanBone::Hips);
    Transform* target = body.target.get();
    if (hips == nullptr || target == nullptr) {
        return;
    }
    // The two weights multiply: 0.5 on the effector and 0.5 overall move the hips a quarter of the
    // way to the target.
    const float positionWeight = body.positionWeight * ikPositionWeight_;
    const float rotationWeight = body.rotationWeight * ikPositionWeight_;
    if (positionWeight > 0.0f) {
        hips->SetPosition(Lerp(hips->position(), target->position(), positionWeight));
    }
    if (rotationWeight > 0.0f) {
        hips->SetRotation(Slerp(hips->rotation(), target->rotation(), rotationWeight));
    }
}

void BipedIK::SolveLimb(Skeleton& bones, Limb limb, Effector end) {
    const EffectorSettings& settings = effector(end);
    Transform* target = settings.target.get();
    const TwoBoneChain limbChain = TwoBoneChain::Of(bones, limb);
    if (target == nullptr || !limbChain.valid()) {
        return;
    }
    const ChainSettings& limbSettings = chain(limb);
    const float positionWeight = Mathf::Clamp01(settings.positionWeight) * ikPositionWeight_;
    // The shoulder turns before the solve because it carries the upper arm and so shifts the point
    // the chain starts from.
    ReachWithShoulder(bones, limb, target->position(), positionWeight);
    // This must be read before SolveTwoBone overwrites the rotations that MapOntoAnimation blends
    // back to.
    const LocalRotations animated = ReadLocal(limbChain);
    TwoBoneGoal goal{target->position(), positionWeight, Vectors::zero, 0.0f,
                     NaturalFold(limb, transform().forward())};
    // Without a bend goal the bend weight stays zero, and the natural fold is the only bend
    // direction supplied.
    if (Transform* bendGoal = limbSettings.bendGoal.get()) {
        goal.bendGoal = bendGoal->position();
        goal.bendWeight = Mathf::Clamp01(limbSettings.bendGoalWeight);
    }
    SolveTwoBone(limbChain, goal);
    MapOntoAnimation(limbChain, animated, limbSettings.mappingWeight);
    // This comes after the mapping, which turns the parent bones and would otherwise swing the
    // hand or foot off its target rotation.
    RotateEnd(limbChain, target->rotation(),
              Mathf::Clamp01(settings.rotationWeight) * ikPositionWeight_);
}

// A target past the arm's length pulls the clavicle round towards it, as a
// person leans a shoulder into a long reach.
void BipedIK::ReachWithShoulder(Skeleton& bones, Limb limb, Vector3 target, float weight) {
    const float reach = Mathf::Clamp01(chain(limb).reach) * weight;
    const LimbBones& names = BonesOf(limb);
    // A leg's root is the hips, and turning those would move the whole body, so only arms
    // continue.
    if (reach <= 0.0f || names.root == HumanBone::Hips) {
        return;
    }
    Transform* shoulder = bones.GetBoneTransform(names.root);
    const TwoBoneChain arm = TwoBoneChain::Of(bones, limb);
    // SolveLimb has already checked that this chain is valid, which these reads depend on. Bones
    // of 0.3 and 0.25 give a length of 0.55: a target 0.6 away turns the shoulder, one 0.5 away
    // does not.
    const float armLength = Distance(arm.upper->position(), arm.lower->position()) +
                            Distance(arm.lower->position(), arm.end->position());
    if (shoulder == nullptr || Distance(arm.upper->position(), target) <= armLength) {
        return;
    }
    const Vector3 pivot = shoulder->position();
    // This is the full turn about the shoulder that would line the upper arm's joint up with the
    // target; a reach of 0.5 applies half of it.
    const Quaternion towardTarget = FromToRotation(arm.upper->position() - pivot, target - pivot);
    shoulder->SetRotation(
        Normalize(Slerp(Quaternions::identity, towardTarget, reach) * shoulder->rotation()));
}

}  // namespace engine
