#pragma once

#include "engine/anim/HumanBone.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

#include <array>

namespace engine {

// Local rotations of every bone plus the hips' offset from their rest place:
// what a clip, a blend or a layer produces for one frame. `keyed` marks the
// bones the pose has an opinion on; the others hold the rest rotation.
struct Pose {
    std::array<Quaternion, kHumanBoneCount> rotations;
    Vector3 hipsOffset{0.0f};
    BoneMask keyed{};
    bool hipsOffsetKeyed = false;

    Pose() { rotations.fill(Quaternions::identity); }

    Quaternion& rotation(HumanBone bone) { return rotations[BoneIndex(bone)]; }
    const Quaternion& rotation(HumanBone bone) const { return rotations[BoneIndex(bone)]; }
};

// Within one layer (the motions of a blend, the two states of a cross-fade):
// moves `into` towards `other` by `weight` on every bone either keys, an
// unkeyed bone counting as its rest rotation, so fades never jump.
void MixPose(Pose& into, const Pose& other, float weight);
// One layer over the layers below: moves `into` towards `other` by `weight`
// on the bones `other` keys and `mask` lets through; the rest stay as they are.
void BlendPose(Pose& into, const Pose& other, float weight, const BoneMask& mask);
// Adds `delta` (rotations relative to the rest pose) scaled by `weight`.
void AddPose(Pose& into, const Pose& delta, float weight, const BoneMask& mask);

BoneMask FullBoneMask();

}  // namespace engine
