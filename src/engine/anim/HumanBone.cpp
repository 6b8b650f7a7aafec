/*
 * Answers name and parent lookups for the humanoid bones from one constant table. A bone's enum
 * value is also its row number, so rows and enum must stay in the same order; swapping two rows
 * alone would give both bones the wrong name and parent. Name lookup runs the other way, turning
 * the matching row number back into a bone.
 */
#include "engine/anim/HumanBone.h"

namespace engine {
namespace {

// The table's size is fixed by kHumanBoneCount: an extra row fails to compile, but a missing one
// leaves a last entry with an empty name and Hips as its parent.
struct BoneInfo {
    std::string_view name;
    HumanBone parent;
};

// Hips names itself as parent: the root marker.
constexpr std::array<BoneInfo, kHumanBoneCount> kBones{{
    {"Hips", HumanBone::Hips},
    {"Spine", HumanBone::Hips},
    {"Chest", HumanBone::Spine},
    {"UpperChest", HumanBone::Chest},
    {"Neck", HumanBone::UpperChest},
    {"Head", HumanBone::Neck},
    {"LeftEye", HumanBone::Head},
    {"RightEye", HumanBone::Head},
    {"LeftShoulder", HumanBone::UpperChest},
    {"LeftUpperArm", HumanBone::LeftShoulder},
    {"LeftLowerArm", HumanBone::LeftUpperArm},
    {"LeftHand", HumanBone::LeftLowerArm},
    {"LeftThumbProximal", HumanBone::LeftHand},
    {"LeftThumbIntermediate", HumanBone::LeftThumbProximal},
    {"LeftThumbDistal", HumanBone::LeftThumbIntermediate},
    {"LeftIndexProximal", HumanBone::LeftHand},
    {"LeftIndexIntermediate", HumanBone::LeftIndexProximal},
    {"LeftIndexDistal", HumanBone::LeftIndexIntermediate},
    {"LeftMiddleProximal", HumanBone::LeftHand},
    {"LeftMiddleIntermediate", HumanBone::LeftMiddleProximal},
    {"LeftMiddleDistal", HumanBone::LeftMiddleIntermediate},
    {"LeftRingProximal", HumanBone::LeftHand},
    {"LeftRingIntermediate", HumanBone::LeftRingProximal},
    {"LeftRingDistal", HumanBone::LeftRingIntermediate},
    {"LeftLittleProximal", HumanBone::LeftHand},
    {"LeftLittleIntermediate", HumanBone::LeftLittleProximal},
    {"LeftLittleDistal", HumanBone::LeftLittleIntermediate},
    {"RightShoulder", HumanBone::UpperChest},
    {"RightUpperArm", HumanBone::RightShoulder},
    {"RightLowerArm", HumanBone::RightUpperArm},
    {"RightHand", HumanBone::RightLowerArm},
    {"RightThumbProximal", HumanBone::RightHand},
    {"RightThumbIntermediate", HumanBone::RightThumbProximal},
    {"RightThumbDistal", HumanBone::RightThumbIntermediate},
    {"RightIndexProximal", HumanBone::RightHand},
    {"RightIndexIntermediate", HumanBone::RightIndexProximal},
    {"RightIndexDistal", HumanBone::RightIndexIntermediate},
    {"RightMiddleProximal", HumanBone::RightHand},
    {"RightMiddleIntermediate", HumanBone::RightMiddleProximal},
    {"RightMiddleDistal", HumanBone::RightMiddleIntermediate},
    {"RightRingProximal", HumanBone::RightHand},
    {"RightRingIntermediate", HumanBone::RightRingProximal},
    {"RightRingDistal", HumanBone::RightRingIntermediate},
    {"RightLittleProximal", HumanBone::RightHand},
    {"RightLittleIntermediate", HumanBone::RightLittleProximal},
    {"RightLittleDistal", HumanBone::RightLittleIntermediate},
    {"LeftUpperLeg", HumanBone::Hips},
    {"LeftLowerLeg", HumanBone::LeftUpperLeg},
    {"LeftFoot", HumanBone::LeftLowerLeg},
    {"LeftToes", HumanBone::LeftFoot},
    {"RightUpperLeg", HumanBone::Hips},
    {"RightLowerLeg", HumanBone::RightUpperLeg},
    {"RightFoot", HumanBone::RightLowerLeg},
    {"RightToes", HumanBone::RightFoot},
}};

}  // namespace

// The bone must be a real one, since Count would index one past the table. The view points at a
// string literal and stays valid for the whole run.
std::string_view BoneName(HumanBone bone) {
    return kBones[BoneIndex(bone)].name;
}

// Scans for an exact, case-sensitive match: "Neck" is found at row 4, while "neck" gives no bone.
std::optional<HumanBone> BoneFromName(std::string_view name) {
    for (int i = 0; i < kHumanBoneCount; ++i) {
        if (kBones[i].name == name) {
            return static_cast<HumanBone>(i);
        }
    }
    return std::nullopt;
}

std::optional<HumanBone> ParentBone(HumanBone bone) {
    // The table's own entry would return Hips again, and a caller climbing from parent to parent
    // would never reach an end.
    if (bone == HumanBone::Hips) {
        return std::nullopt;
    }
    return kBones[BoneIndex(bone)].parent;
}

}  // namespace engine
