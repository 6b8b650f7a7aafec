/*
 * Each Solve plans both feet from the pose it finds, then shifts the hips, then bends the legs.
 * The plans come first because moving the hips carries the legs along, while the offsets must be
 * measured from the animated ankles. Targets are world positions, so they still hold once the
 * pelvis has sunk. The eased pelvis offset is added to the hips' current height, so the hips must
 * be posed afresh before each Solve or the sinking would add up.
 */
#include "engine/anim/FootIK.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/GroundRaycaster.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/TwoBoneIK.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace engine {

void FootIK::SetRaycaster(std::shared_ptr<const GroundRaycaster> raycaster) {
    raycaster_ = std::move(raycaster);
}

void FootIK::OnEnable() {
    Behaviour::OnEnable();
    Runtime::Current().Service<AnimationSystem>().footSolvers().Add(this);
}

// Switched back on, the pelvis starts again from the animated height.
void FootIK::OnDisable() {
    Behaviour::OnDisable();
    pelvisOffset_ = 0.0f;
    if (auto* system = Runtime::Current().FindService<AnimationSystem>()) {
        system->footSolvers().Remove(this);
    }
}

Skeleton* FootIK::skeleton() {
    if (!skeleton_) {
        skeleton_ = GetComponentInChildren<Skeleton>(true);
    }
    return skeleton_.get();
}

void FootIK::Solve() {
    Skeleton* bones = skeleton();
    if (bones == nullptr || weight <= 0.0f) {
        return;
    }
    if (raycaster_ == nullptr) {
        // The flag is never cleared, so the warning comes once per component and not on every
        // frame.
        if (!reportedNoGround_) {
            Log::Warning("FootIK on '{}' has no ground to cast rays at", name());
            reportedNoGround_ = true;
        }
        return;
    }
    const FootPlan left = PlanFoot(*bones, Limb::LeftLeg);
    const FootPlan right = PlanFoot(*bones, Limb::RightLeg);
    MovePelvis(*bones, left, right);
    PlaceFoot(*bones, Limb::LeftLeg, left);
    PlaceFoot(*bones, Limb::RightLeg, right);
}

FootIK::FootPlan FootIK::PlanFoot(const Skeleton& bones, Limb leg) const {
    FootPlan plan;
    const HumanBone footBone = BonesOf(leg).end;
    const Transform* foot = bones.GetBoneTransform(footBone);
    if (foot == nullptr) {
        return plan;
    }
    const Vector3 ankle = foot->position();
    const float rootHeight = transform().position().y;
    const float ankleHeight = bones.layout().RestModelPosition(footBone).y;
    // What the clip lifts the foot by (a stride) is kept above the found ground.
    const float lift = Mathf::Max(0.0f, ankle.y - rootHeight - ankleHeight);
    // Measured from the root and not the ankle, so a lifted foot searches the same range: with the
    // defaults, from 0.5 m above the root to 0.5 m below it.
    const Ray ray({ankle.x, rootHeight + rayStartHeight, ankle.z}, Vectors::down);
    std::optional<GroundHit> hit =
        raycaster_->Raycast(ray, rayStartHeight + maxStepDown, layerMask);
    if (!hit) {
        return plan;
    }
    plan.grounded = true;
    plan.normal = hit->normal;
    // With the root at 0, a rest ankle height of 0.1 and the ankle at 0.25, lift is 0.15; ground
    // at -0.2 then gives a target height of 0.05 and an offset of -0.2.
    plan.target = {ankle.x, hit->point.y + ankleHeight + lift, ankle.z};
    plan.offset = plan.target.y - ankle.y;
    return plan;
}

// Only downward: the pelvis sinks so the lower foot can reach its ground,
// while the higher foot simply bends its knee more.
void FootIK::MovePelvis(Skeleton& bones, const FootPlan& left, const FootPlan& right) {
    float wanted = 0.0f;
    for (const FootPlan* plan : {&left, &right}) {
        if (movesPelvis && plan->grounded) {
            wanted = Mathf::Min(wanted, plan->offset);
        }
    }
    // With no grounded foot, wanted stays 0 and the pelvis eases back up. At 1.5 m/s, a frame of
    // 0.02 s moves it by 0.03 m at most.
    pelvisOffset_ = Mathf::MoveTowards(pelvisOffset_, wanted, pelvisSpeed * Time::deltaTime());
    if (Transform* hips = bones.GetBoneTransform(HumanBone::Hips)) {
        hips->SetPosition(hips->position() + Vectors::up * (pelvisOffset_ * weight));
    }
}

void FootIK::PlaceFoot(const Skeleton& bones, Limb leg, const FootPlan& plan) const {
    if (!plan.grounded) {
        return;
    }
    const TwoBoneChain chain = TwoBoneChain::Of(bones, leg);
    const float footWeight = Mathf::Clamp01(weight);
    SolveTwoBone(chain, {plan.target, footWeight, Vectors::zero, 0.0f,
                         NaturalFold(leg, transform().forward())});
    if (chain.valid()) {
        // Read after the solve, because turning the leg bones has turned the foot with them.
        const Quaternion onSlope = FromToRotation(Vectors::up, plan.normal) * chain.end->rotation();
        RotateEnd(chain, onSlope, footWeight);
    }
}

}  // namespace engine
