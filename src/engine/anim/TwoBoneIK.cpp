#include "engine/anim/TwoBoneIK.h"

#include "engine/anim/Limb.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

// Keeps a limb from folding flat onto itself, where the end bone would sit
// inside the upper one.
constexpr float kFoldMargin = 1e-4f;
// A middle joint closer than this to the start-end line counts as straight.
constexpr float kStraightOffset = 1e-3f;

void RotateBoneWorld(Transform& bone, Quaternion delta) {
    bone.SetRotation(Normalize(delta * bone.rotation()));
}

// The direction, across the reach line, in which the middle joint should sit.
Vector3 BendDirection(Vector3 start, Vector3 middle, Vector3 end, Vector3 towardTarget,
                      const TwoBoneGoal& goal) {
    // How the animation bent the limb: the middle joint's offset from the start-end line.
    const Vector3 offset = ProjectOnPlane(middle - start, Normalized(end - start));
    const Vector3 animated =
        SqrMagnitude(offset) > kStraightOffset * kStraightOffset ? offset : goal.foldDirection;
    Vector3 current = Normalized(ProjectOnPlane(animated, towardTarget));
    if (SqrMagnitude(current) == 0.0f) {
        current = Normalized(ProjectOnPlane(goal.foldDirection, towardTarget));
    }
    Vector3 wanted = Normalized(ProjectOnPlane(goal.bendGoal - start, towardTarget));
    if (goal.bendWeight <= 0.0f || SqrMagnitude(wanted) == 0.0f) {
        return current;
    }
    Vector3 blended = Normalized(Lerp(current, wanted, goal.bendWeight));
    return SqrMagnitude(blended) == 0.0f ? wanted : blended;
}

}  // namespace

TwoBoneChain TwoBoneChain::Of(const Skeleton& skeleton, Limb limb) {
    const LimbBones& bones = BonesOf(limb);
    return {skeleton.GetBoneTransform(bones.upper), skeleton.GetBoneTransform(bones.lower),
            skeleton.GetBoneTransform(bones.end)};
}

Vector3 NaturalFold(Limb limb, Vector3 forward) {
    const bool arm = limb == Limb::LeftArm || limb == Limb::RightArm;
    return arm ? -forward : forward;
}

void SolveTwoBone(const TwoBoneChain& chain, const TwoBoneGoal& goal) {
    if (!chain.valid() || goal.positionWeight <= 0.0f) {
        return;
    }
    const Vector3 start = chain.upper->position();
    const Vector3 middle = chain.lower->position();
    const Vector3 end = chain.end->position();
    const float upperLength = Distance(start, middle);
    const float lowerLength = Distance(middle, end);
    const Vector3 target = Lerp(end, goal.target, Mathf::Clamp01(goal.positionWeight));
    const Vector3 towardTarget = Normalized(target - start);
    if (upperLength <= 0.0f || lowerLength <= 0.0f || SqrMagnitude(towardTarget) == 0.0f) {
        return;
    }
    const float reach =
        Mathf::Clamp(Distance(start, target), Mathf::Abs(upperLength - lowerLength) + kFoldMargin,
                     upperLength + lowerLength);
    // Law of cosines: the angle at the start joint between the reach line and the upper bone.
    const float cosine = (upperLength * upperLength + reach * reach - lowerLength * lowerLength) /
                         (2.0f * upperLength * reach);
    const float angle = Mathf::Acos(Mathf::Clamp(cosine, -1.0f, 1.0f));
    const Vector3 bend = BendDirection(start, middle, end, towardTarget, goal);
    const Vector3 newMiddle =
        start + upperLength * (Mathf::Cos(angle) * towardTarget + Mathf::Sin(angle) * bend);
    RotateBoneWorld(*chain.upper, FromToRotation(middle - start, newMiddle - start));
    const Vector3 reachedEnd = start + towardTarget * reach;
    RotateBoneWorld(*chain.lower,
                    FromToRotation(chain.end->position() - newMiddle, reachedEnd - newMiddle));
}

void RotateEnd(const TwoBoneChain& chain, Quaternion rotation, float weight) {
    if (!chain.valid() || weight <= 0.0f) {
        return;
    }
    chain.end->SetRotation(Slerp(chain.end->rotation(), rotation, Mathf::Clamp01(weight)));
}

}  // namespace engine
