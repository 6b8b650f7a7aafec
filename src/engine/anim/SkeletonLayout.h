#pragma once

#include "engine/anim/HumanBone.h"
#include "engine/math/Vector.h"

#include <array>

namespace engine {

// Where each bone sits in its parent's space in the rest pose. The rest pose
// stands upright with the arms hanging, every local rotation the identity, so
// a bone's axes are the character's: +x right, +y up, +z forward. The hips
// offset is measured from the character's root, which stands on the ground.
struct SkeletonLayout {
    std::array<Vector3, kHumanBoneCount> restPositions{};

    Vector3 RestPosition(HumanBone bone) const { return restPositions[BoneIndex(bone)]; }
    // The bone's rest position relative to the character's root.
    Vector3 RestModelPosition(HumanBone bone) const;

    // Adult proportions scaled to `height` metres from soles to crown.
    static SkeletonLayout Humanoid(float height = 1.75f);
};

}  // namespace engine
