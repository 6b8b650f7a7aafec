/*
 * Builds procedural human figures in a headless world and checks their bones, proportions and
 * attachment points. Each test opens its HeadlessWorld first and creates the figure within that
 * world's lifetime. From there the checks go through the figure's Skeleton, which leads to bone
 * transforms, and through its mesh renderers, whose joined bounds stand for the whole body.
 */
#include "content/art/HumanoidFigure.h"
#include "support/HeadlessWorld.h"

#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <string>

using content::HumanoidFigure;
using content::HumanoidSlot;
using engine::HumanBone;
using testing_support::HeadlessWorld;

namespace {

// Starts from the first renderer's box rather than a default one, so no point outside the figure
// can widen the result. The figure must have at least one mesh renderer, since front() on an empty
// vector is undefined.
engine::Bounds FigureBounds(const engine::GameObject& figure) {
    const std::vector<engine::MeshRenderer*> renderers =
        figure.GetComponentsInChildren<engine::MeshRenderer>();
    engine::Bounds box = renderers.front()->bounds();
    for (const engine::MeshRenderer* renderer : renderers) {
        box.Encapsulate(renderer->bounds());
    }
    return box;
}

TEST(HumanoidFigure, EveryBoneCarriesAVisibleSegment) {
    HeadlessWorld world;
    engine::GameObject* figure = HumanoidFigure::Create("Figure");
    const auto* skeleton = figure->GetComponent<engine::Skeleton>();
    ASSERT_NE(skeleton, nullptr);
    EXPECT_TRUE(skeleton->isHuman());
    // The cast relies on the bones being numbered from 0 to kHumanBoneCount - 1 without gaps.
    for (int i = 0; i < engine::kHumanBoneCount; ++i) {
        const auto bone = static_cast<HumanBone>(i);
        const engine::Transform* segment =
            skeleton->GetBoneTransform(bone)->Find(HumanoidFigure::SegmentName(bone));
        ASSERT_NE(segment, nullptr) << engine::BoneName(bone);
        const auto* renderer = segment->gameObject()->GetComponent<engine::MeshRenderer>();
        ASSERT_NE(renderer, nullptr) << engine::BoneName(bone);
        EXPECT_GT(renderer->sharedMesh()->vertexCount(), 0);
    }
    // Any log line fails the test, whatever its level.
    EXPECT_TRUE(world.log().Lines().empty());
}

class FigureHeight : public testing::TestWithParam<float> {};

// Soles on the ground, crown at the asked height, arms' span about the height.
TEST_P(FigureHeight, StandsOnTheGroundAtItsHeight) {
    HeadlessWorld world;
    content::HumanoidLook look;
    look.height = GetParam();
    const engine::Bounds box = FigureBounds(*HumanoidFigure::Create("Figure", look));
    EXPECT_NEAR(box.min().y, 0.0f, 0.01f);
    // The tolerance grows with the figure: 0.03 * 1.75 allows 0.0525 either way.
    EXPECT_NEAR(box.max().y, GetParam(), 0.03f * GetParam());
    // The width along x must lie between 0.25 and 0.35 of the height, so a figure of 1.75 has to
    // measure between 0.4375 and 0.6125 across.
    EXPECT_GT(box.max().x - box.min().x, 0.25f * GetParam());
    EXPECT_LT(box.max().x - box.min().x, 0.35f * GetParam());
}

INSTANTIATE_TEST_SUITE_P(Heights, FigureHeight, testing::Values(1.55f, 1.75f, 1.95f));

TEST(HumanoidFigure, SlotsSitOnTheirBonesAndFollowThem) {
    HeadlessWorld world;
    engine::GameObject* figure = HumanoidFigure::Create("Figure");
    const auto& skeleton = *figure->GetComponent<engine::Skeleton>();
    const std::vector<std::pair<HumanoidSlot, HumanBone>> slots{
        {HumanoidSlot::Helmet, HumanBone::Head},
        {HumanoidSlot::Glasses, HumanBone::Head},
        {HumanoidSlot::Jacket, HumanBone::UpperChest},
        {HumanoidSlot::Trousers, HumanBone::Hips},
        {HumanoidSlot::LeftShoe, HumanBone::LeftFoot},
        {HumanoidSlot::RightShoe, HumanBone::RightFoot},
        {HumanoidSlot::Backpack, HumanBone::UpperChest}};
    for (const auto& [slot, bone] : slots) {
        engine::Transform* marker = HumanoidFigure::Slot(skeleton, slot);
        ASSERT_NE(marker, nullptr) << HumanoidFigure::SlotName(slot);
        EXPECT_EQ(marker->parent(), skeleton.GetBoneTransform(bone))
            << HumanoidFigure::SlotName(slot);
    }
    engine::Transform* glasses = HumanoidFigure::Slot(skeleton, HumanoidSlot::Glasses);
    EXPECT_GT(glasses->position().z, skeleton.GetBoneTransform(HumanBone::Head)->position().z);
    // The neck is turned rather than the head, so the glasses have to follow through the chain of
    // bones above their own parent.
    skeleton.GetBoneTransform(HumanBone::Neck)->SetLocalRotation(engine::Euler(0.0f, 90.0f, 0.0f));
    // Turned to the right, the glasses now sit on the figure's right.
    EXPECT_GT(glasses->position().x, 0.05f);
}

}  // namespace
