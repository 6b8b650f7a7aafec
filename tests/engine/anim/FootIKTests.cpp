/*
 * Stands a walker on ground of chosen heights, runs FootIK in a headless world and compares ankles
 * and hips with the animated pose. Each test takes one step before it adds the component, so the
 * heights it measures are untouched by foot placement. SplitGround then answers the component's
 * raycasts, and half a second of steps lets the hips settle before they are checked. The remaining
 * tests cover turning the pelvis or the whole component off, and running with no raycaster set.
 */
#include "AnimTestRig.h"
#include "support/HeadlessWorld.h"

#include "engine/anim/FootIK.h"
#include "engine/anim/GroundRaycaster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

using anim_test::Character;
using anim_test::HoldClip;
using anim_test::MakeCharacter;
using anim_test::MakeController;
using engine::HumanBone;
using engine::Vector3;
using testing_support::HeadlessWorld;

namespace {

// Level ground at one height left of x = 0 and another right of it.
class SplitGround : public engine::GroundRaycaster {
public:
    SplitGround(float leftHeight, float rightHeight) : left_(leftHeight), right_(rightHeight) {}

    // Answers as if the ray pointed straight down: only the sign of its y direction matters, and
    // the hit lies directly below the origin. From y = 0.5 over ground at 0.12 the distance is
    // 0.38. A ray at exactly x = 0 meets the right-hand ground.
    std::optional<engine::GroundHit> Raycast(const engine::Ray& ray, float maxDistance,
                                             int /*layerMask*/) const override {
        const float height = ray.origin.x < 0.0f ? left_ : right_;
        const float distance = ray.origin.y - height;
        // Rays that are level or go upwards, that start below the ground or that would need more
        // than maxDistance count as misses.
        if (ray.direction.y >= 0.0f || distance < 0.0f || distance > maxDistance) {
            return std::nullopt;
        }
        return engine::GroundHit{
            {ray.origin.x, height, ray.origin.z}, engine::Vectors::up, distance};
    }

private:
    float left_;
    float right_;
};

Character MakeWalker() {
    const nlohmann::json controller = {
        {"layers", {{{"name", "Base"}, {"states", {{{"name", "Stand"}, {"clip", "rest"}}}}}}}};
    // The clip name in the state, "rest", has to match the key in the clip table passed beside it.
    return MakeCharacter(MakeController(controller, {{"rest", HoldClip({{"Hips", 0.0f}})}}));
}

// Heights are relative to y = 0, the level at which the animated pose needs no correction.
struct GroundCase {
    std::string name;
    float leftGround;
    float rightGround;
};

void PrintTo(const GroundCase& c, std::ostream* os) {
    *os << c.name;
}

class FootPlacement : public testing::TestWithParam<GroundCase> {};

TEST_P(FootPlacement, PlantsEachAnkleAboveItsGround) {
    const GroundCase& c = GetParam();
    HeadlessWorld world;
    Character character = MakeWalker();
    // Poses the character before FootIK exists, which gives the baseline for the checks below.
    world.Step();
    const float ankleHeight = character.bone(HumanBone::LeftFoot).position().y;
    const float hipsHeight = character.bone(HumanBone::Hips).position().y;
    auto* feet = character.root->AddComponent<engine::FootIK>();
    feet->SetRaycaster(std::make_shared<SplitGround>(c.leftGround, c.rightGround));
    world.StepSeconds(0.5);

    EXPECT_NEAR(character.bone(HumanBone::LeftFoot).position().y, ankleHeight + c.leftGround,
                0.01f);
    // Uses the left ankle's baseline for the right foot too, so the rest pose has to hold both
    // ankles at the same height.
    EXPECT_NEAR(character.bone(HumanBone::RightFoot).position().y, ankleHeight + c.rightGround,
                0.01f);
    // The hips sink to the lower foot's ground but never rise above the clip. On the slope the
    // result is -0.05, while a step of 0.12 under one foot gives 0 and that leg bends instead.
    const float lowest = std::min({0.0f, c.leftGround, c.rightGround});
    EXPECT_NEAR(character.bone(HumanBone::Hips).position().y, hipsHeight + lowest, 0.005f);
    EXPECT_NEAR(feet->pelvisOffset(), lowest, 1e-4f);
}

// The table belongs to the fixture, so it also runs the fixed-pelvis test further down.
INSTANTIATE_TEST_SUITE_P(
    Table, FootPlacement,
    testing::Values(GroundCase{"Level", 0.0f, 0.0f}, GroundCase{"LeftFootOnAStep", 0.12f, 0.0f},
                    GroundCase{"RightFootInAHollow", 0.0f, -0.1f},
                    GroundCase{"Slope", 0.05f, -0.05f}, GroundCase{"BothLower", -0.08f, -0.08f}),
    [](const testing::TestParamInfo<GroundCase>& info) { return info.param.name; });

// Seated, the pelvis stays where the clip puts it: a foot over higher ground
// is still planted, one over lower ground reaches only as far as its leg.
TEST_P(FootPlacement, WithAFixedPelvisTheHipsStayAndTheFeetReachWhatTheyCan) {
    const GroundCase& c = GetParam();
    HeadlessWorld world;
    Character character = MakeWalker();
    world.Step();
    const float ankleHeight = character.bone(HumanBone::LeftFoot).position().y;
    const float hipsHeight = character.bone(HumanBone::Hips).position().y;
    auto* feet = character.root->AddComponent<engine::FootIK>();
    // Set before the first step with the component, so no pelvis offset builds up that would have
    // to ease out.
    feet->movesPelvis = false;
    feet->SetRaycaster(std::make_shared<SplitGround>(c.leftGround, c.rightGround));
    world.StepSeconds(0.5);

    EXPECT_NEAR(character.bone(HumanBone::Hips).position().y, hipsHeight, 1e-4f);
    EXPECT_EQ(feet->pelvisOffset(), 0.0f);
    // The walker stands on straight legs: no foot gets below the animated one.
    EXPECT_NEAR(character.bone(HumanBone::LeftFoot).position().y,
                ankleHeight + std::max(0.0f, c.leftGround), 0.01f);
    // Ground at -0.1 gives max(0, -0.1) = 0, so the ankle stays at its animated height, while
    // ground at 0.05 lifts it by 0.05.
    EXPECT_NEAR(character.bone(HumanBone::RightFoot).position().y,
                ankleHeight + std::max(0.0f, c.rightGround), 0.01f);
}

TEST(FootIK, SwitchingThePelvisOffEasesTheSunkHipsBack) {
    HeadlessWorld world;
    Character character = MakeWalker();
    world.Step();
    const float hipsHeight = character.bone(HumanBone::Hips).position().y;
    auto* feet = character.root->AddComponent<engine::FootIK>();
    feet->SetRaycaster(std::make_shared<SplitGround>(-0.3f, -0.3f));
    world.StepSeconds(0.5);
    // Makes sure the hips have really sunk by most of the 0.3, as the easing checks below would
    // mean nothing otherwise.
    ASSERT_LT(character.bone(HumanBone::Hips).position().y, hipsHeight - 0.25f);

    feet->movesPelvis = false;
    // After a single step the hips must still be more than 0.2 down. Only the following half
    // second may bring them back to the clip's height.
    world.Step();
    const float firstStep = character.bone(HumanBone::Hips).position().y;
    EXPECT_LT(firstStep, hipsHeight - 0.2f) << "no jump back up";
    world.StepSeconds(0.5);
    EXPECT_NEAR(character.bone(HumanBone::Hips).position().y, hipsHeight, 1e-4f);
}

TEST(FootIK, SwitchedOffLeavesTheAnimatedPoseAndRestartsTheHips) {
    HeadlessWorld world;
    Character character = MakeWalker();
    world.Step();
    const Vector3 hips = character.bone(HumanBone::Hips).position();
    auto* feet = character.root->AddComponent<engine::FootIK>();
    feet->SetRaycaster(std::make_shared<SplitGround>(-0.1f, -0.1f));
    world.StepSeconds(0.5);
    ASSERT_LT(character.bone(HumanBone::Hips).position().y, hips.y - 0.05f);

    // Unlike clearing movesPelvis, disabling the component does not ease: one step later the pose
    // is the animated one and the pelvis offset is exactly zero.
    feet->SetEnabled(false);
    world.Step();
    EXPECT_LT(engine::Distance(character.bone(HumanBone::Hips).position(), hips), 1e-5f);
    EXPECT_EQ(feet->pelvisOffset(), 0.0f);
}

TEST(FootIK, WithoutGroundWarnsOnceAndLeavesThePose) {
    HeadlessWorld world;
    Character character = MakeWalker();
    world.Step();
    const Vector3 foot = character.bone(HumanBone::LeftFoot).position();
    character.root->AddComponent<engine::FootIK>();
    // Three steps without a raycaster, yet one warning, so the message must not repeat on every
    // frame.
    world.Step(3);
    EXPECT_EQ(world.log().Count(engine::LogLevel::Warning), 1);
    EXPECT_LT(engine::Distance(character.bone(HumanBone::LeftFoot).position(), foot), 1e-5f);
}

}  // namespace
