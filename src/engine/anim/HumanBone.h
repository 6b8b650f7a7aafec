#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace engine {

// The bones of the humanoid skeleton. Parents come before their children, so a
// pass in enum order visits the hierarchy top-down.
enum class HumanBone : int {
    Hips,
    Spine,
    Chest,
    UpperChest,
    Neck,
    Head,
    LeftEye,
    RightEye,
    LeftShoulder,
    LeftUpperArm,
    LeftLowerArm,
    LeftHand,
    LeftThumbProximal,
    LeftThumbIntermediate,
    LeftThumbDistal,
    LeftIndexProximal,
    LeftIndexIntermediate,
    LeftIndexDistal,
    LeftMiddleProximal,
    LeftMiddleIntermediate,
    LeftMiddleDistal,
    LeftRingProximal,
    LeftRingIntermediate,
    LeftRingDistal,
    LeftLittleProximal,
    LeftLittleIntermediate,
    LeftLittleDistal,
    RightShoulder,
    RightUpperArm,
    RightLowerArm,
    RightHand,
    RightThumbProximal,
    RightThumbIntermediate,
    RightThumbDistal,
    RightIndexProximal,
    RightIndexIntermediate,
    RightIndexDistal,
    RightMiddleProximal,
    RightMiddleIntermediate,
    RightMiddleDistal,
    RightRingProximal,
    RightRingIntermediate,
    RightRingDistal,
    RightLittleProximal,
    RightLittleIntermediate,
    RightLittleDistal,
    LeftUpperLeg,
    LeftLowerLeg,
    LeftFoot,
    LeftToes,
    RightUpperLeg,
    RightLowerLeg,
    RightFoot,
    RightToes,
    Count
};

inline constexpr int kHumanBoneCount = static_cast<int>(HumanBone::Count);

inline constexpr int BoneIndex(HumanBone bone) {
    return static_cast<int>(bone);
}

// The bone's name as used in clip and mask data ("LeftUpperArm").
std::string_view BoneName(HumanBone bone);
std::optional<HumanBone> BoneFromName(std::string_view name);
// Hips, the root of the skeleton, has no parent.
std::optional<HumanBone> ParentBone(HumanBone bone);

// A set of bones, for layer masks.
using BoneMask = std::array<bool, kHumanBoneCount>;

}  // namespace engine
