#pragma once

#include "engine/anim/HumanBone.h"

#include <array>

namespace engine {

// The four two-bone limbs of the humanoid.
enum class Limb { LeftArm, RightArm, LeftLeg, RightLeg };

inline constexpr int kLimbCount = 4;

struct LimbBones {
    HumanBone root;  // shoulder or upper leg's parent side: the clavicle for arms
    HumanBone upper;
    HumanBone lower;
    HumanBone end;
};

inline constexpr std::array<LimbBones, kLimbCount> kLimbBones{{
    {HumanBone::LeftShoulder, HumanBone::LeftUpperArm, HumanBone::LeftLowerArm,
     HumanBone::LeftHand},
    {HumanBone::RightShoulder, HumanBone::RightUpperArm, HumanBone::RightLowerArm,
     HumanBone::RightHand},
    {HumanBone::Hips, HumanBone::LeftUpperLeg, HumanBone::LeftLowerLeg, HumanBone::LeftFoot},
    {HumanBone::Hips, HumanBone::RightUpperLeg, HumanBone::RightLowerLeg, HumanBone::RightFoot},
}};

inline const LimbBones& BonesOf(Limb limb) {
    return kLimbBones[static_cast<int>(limb)];
}

}  // namespace engine
