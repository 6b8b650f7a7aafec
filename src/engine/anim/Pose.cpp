#include "engine/anim/Pose.h"

namespace engine {
namespace {

constexpr int kHips = BoneIndex(HumanBone::Hips);

// Most blends are at full weight (a base layer, the first motion of a blend):
// those skip the slerp, by far the dearest step of a frame's animation.
Quaternion Towards(const Quaternion& from, const Quaternion& to, float weight) {
    return weight >= 1.0f ? to : Slerp(from, to, weight);
}

// `into` and `other` as one: a bone keyed by either is keyed by the result.
void UniteKeys(Pose& into, const Pose& other) {
    for (int i = 0; i < kHumanBoneCount; ++i) {
        into.keyed[i] = into.keyed[i] || other.keyed[i];
    }
    into.hipsOffsetKeyed = into.hipsOffsetKeyed || other.hipsOffsetKeyed;
}

}  // namespace

void MixPose(Pose& into, const Pose& other, float weight) {
    if (weight <= 0.0f) {
        return;
    }
    for (int i = 0; i < kHumanBoneCount; ++i) {
        if (into.keyed[i] || other.keyed[i]) {
            into.rotations[i] = Towards(into.rotations[i], other.rotations[i], weight);
        }
    }
    if (into.hipsOffsetKeyed || other.hipsOffsetKeyed) {
        into.hipsOffset = Lerp(into.hipsOffset, other.hipsOffset, weight);
    }
    UniteKeys(into, other);
}

void BlendPose(Pose& into, const Pose& other, float weight, const BoneMask& mask) {
    if (weight <= 0.0f) {
        return;
    }
    for (int i = 0; i < kHumanBoneCount; ++i) {
        if (mask[i] && other.keyed[i]) {
            into.rotations[i] = Towards(into.rotations[i], other.rotations[i], weight);
            into.keyed[i] = true;
        }
    }
    if (mask[kHips] && other.hipsOffsetKeyed) {
        into.hipsOffset = Lerp(into.hipsOffset, other.hipsOffset, weight);
        into.hipsOffsetKeyed = true;
    }
}

void AddPose(Pose& into, const Pose& delta, float weight, const BoneMask& mask) {
    if (weight <= 0.0f) {
        return;
    }
    for (int i = 0; i < kHumanBoneCount; ++i) {
        if (mask[i] && delta.keyed[i]) {
            into.rotations[i] = Normalize(
                into.rotations[i] * Towards(Quaternions::identity, delta.rotations[i], weight));
            into.keyed[i] = true;
        }
    }
    if (mask[kHips] && delta.hipsOffsetKeyed) {
        into.hipsOffset += delta.hipsOffset * weight;
        into.hipsOffsetKeyed = true;
    }
}

BoneMask FullBoneMask() {
    BoneMask mask;
    mask.fill(true);
    return mask;
}

}  // namespace engine
