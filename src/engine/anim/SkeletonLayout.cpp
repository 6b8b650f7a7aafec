/*
 * Fills the table of rest offsets for a humanoid and sums them into positions. The body's middle
 * line and the eyes are written out directly, while arms, legs and fingers are written once for
 * the left side and mirrored by a sign on x. The numbers are metres for the reference height, and
 * one scale at the end fits them to the height asked for.
 */
#include "engine/anim/SkeletonLayout.h"

namespace engine {
namespace {

constexpr float kReferenceHeight = 1.75f;

using enum HumanBone;

struct FingerPlacement {
    HumanBone proximal;
    Vector3 fromHand;
    Vector3 phalanx;
};

// Relies on each finger's three bones having consecutive indices. The third offset is 0.7 of the
// second, so a phalanx of -0.04 m is followed by one of -0.028 m; with side -1 only x changes
// sign.
void PlaceFingers(SkeletonLayout& layout, float side,
                  const std::array<FingerPlacement, 5>& fingers) {
    for (const FingerPlacement& finger : fingers) {
        const int proximal = BoneIndex(finger.proximal);
        Vector3 mirror{side, 1.0f, 1.0f};
        layout.restPositions[proximal] = finger.fromHand * mirror;
        layout.restPositions[proximal + 1] = finger.phalanx * mirror;
        layout.restPositions[proximal + 2] = finger.phalanx * 0.7f * mirror;
    }
}

// The right side mirrors the left across the character's middle plane.
void PlaceLimbs(SkeletonLayout& layout, float side, HumanBone shoulder, HumanBone upperLeg) {
    auto set = [&](HumanBone bone, Vector3 left) {
        layout.restPositions[BoneIndex(bone)] = Vector3{left.x * side, left.y, left.z};
    };
    // The arm's four bones are reached by counting up from the shoulder, and the finger bones by
    // counting on from the hand in steps of three, so the order of HumanBone's enumerators matters
    // here.
    const int arm = BoneIndex(shoulder);
    set(static_cast<HumanBone>(arm), {-0.03f, 0.12f, 0.0f});
    set(static_cast<HumanBone>(arm + 1), {-0.15f, 0.0f, 0.0f});
    set(static_cast<HumanBone>(arm + 2), {0.0f, -0.28f, 0.0f});
    set(static_cast<HumanBone>(arm + 3), {0.0f, -0.25f, 0.0f});
    const int hand = arm + 3;
    // The hanging left hand's palm faces the thigh (+x); the fingers fan along z.
    PlaceFingers(
        layout, side,
        {{{static_cast<HumanBone>(hand + 1), {0.015f, -0.03f, 0.035f}, {0.0f, -0.03f, 0.01f}},
          {static_cast<HumanBone>(hand + 4), {0.0f, -0.09f, 0.03f}, {0.0f, -0.04f, 0.0f}},
          {static_cast<HumanBone>(hand + 7), {0.0f, -0.095f, 0.01f}, {0.0f, -0.045f, 0.0f}},
          {static_cast<HumanBone>(hand + 10), {0.0f, -0.09f, -0.01f}, {0.0f, -0.04f, 0.0f}},
          {static_cast<HumanBone>(hand + 13), {0.0f, -0.08f, -0.03f}, {0.0f, -0.03f, 0.0f}}}});
    const int leg = BoneIndex(upperLeg);
    set(static_cast<HumanBone>(leg), {-0.09f, -0.05f, 0.0f});
    set(static_cast<HumanBone>(leg + 1), {0.0f, -0.42f, 0.0f});
    set(static_cast<HumanBone>(leg + 2), {0.0f, -0.40f, 0.0f});
    set(static_cast<HumanBone>(leg + 3), {0.0f, -0.06f, 0.13f});
}

}  // namespace

Vector3 SkeletonLayout::RestModelPosition(HumanBone bone) const {
    // Rest rotations are the identity, so the offsets simply add up.
    Vector3 position{0.0f};
    // Walks up to the bone without a parent and includes its offset as well, so the result is
    // measured from the character's root.
    for (std::optional<HumanBone> walk = bone; walk; walk = ParentBone(*walk)) {
        position += RestPosition(*walk);
    }
    return position;
}

SkeletonLayout SkeletonLayout::Humanoid(float height) {
    SkeletonLayout layout;
    auto set = [&](HumanBone bone, Vector3 position) {
        layout.restPositions[BoneIndex(bone)] = position;
    };
    // Ankles 8 cm above the soles, hips at 0.95 m, crown at 1.75 m.
    set(Hips, {0.0f, 0.95f, 0.0f});
    set(Spine, {0.0f, 0.08f, 0.0f});
    set(Chest, {0.0f, 0.14f, 0.0f});
    set(UpperChest, {0.0f, 0.14f, 0.0f});
    set(Neck, {0.0f, 0.17f, 0.0f});
    set(Head, {0.0f, 0.10f, 0.0f});
    set(LeftEye, {-0.032f, 0.07f, 0.085f});
    set(RightEye, {0.032f, 0.07f, 0.085f});
    PlaceLimbs(layout, 1.0f, LeftShoulder, LeftUpperLeg);
    PlaceLimbs(layout, -1.0f, RightShoulder, RightUpperLeg);
    // For a height of 2.1 m the scale is 1.2, which lifts the hips from 0.95 m to 1.14 m.
    const float scale = height / kReferenceHeight;
    for (Vector3& position : layout.restPositions) {
        position *= scale;
    }
    return layout;
}

}  // namespace engine
