/*
 * Checks how layers and blend trees mix clips into one pose, by reading local bone pitches after a
 * step. The clips hold fixed angles, so the results are plain arithmetic and do not depend on the
 * playback time. The layer tests share a masked two-layer controller and vary its blending mode
 * and weight, from the data or through the animator; the last test replaces the layers with a
 * single blend state driven by a float parameter.
 */
#include "AnimTestRig.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <string>

using anim_test::Character;
using anim_test::HoldClip;
using anim_test::MakeCharacter;
using anim_test::MakeController;
using engine::HumanBone;
using testing_support::HeadlessWorld;

namespace {

// The base pose bends the spine, both upper arms and the left hand; the
// upper layer, masked to the left arm, bends both upper arms, the left lower
// arm and the spine, and leaves the left hand alone.
nlohmann::json TwoLayerController(const std::string& blending, float weight) {
    // The mask names just the shoulder, yet the arm bones below it are expected to move, so a mask
    // entry covers the bones under it as well.
    return {{"layers",
             {{{"name", "Base"}, {"states", {{{"name", "Stand"}, {"clip", "stand"}}}}},
              {{"name", "Gesture"},
               {"blending", blending},
               {"weight", weight},
               {"mask", {"LeftShoulder"}},
               {"states", {{{"name", "Point"}, {"clip", "point"}}}}}}}};
}

// The clips overlap on purpose. Spine and RightUpperArm are keyed in both but lie outside the
// mask, LeftHand is inside the mask but missing from "point", and LeftLowerArm is keyed in "point"
// alone, so it mixes from a rest pitch of 0.
std::map<std::string, nlohmann::json> LayerClips() {
    return {{"stand", HoldClip({{"Spine", 10.0f},
                                {"LeftUpperArm", 20.0f},
                                {"RightUpperArm", 20.0f},
                                {"LeftHand", 30.0f}})},
            {"point", HoldClip({{"Spine", 50.0f},
                                {"LeftUpperArm", 80.0f},
                                {"RightUpperArm", 80.0f},
                                {"LeftLowerArm", 40.0f}})}};
}

struct LayerCase {
    std::string name;
    std::string blending;
    float weight;
    // This and the four angles below are expected local pitches in degrees. Being local, a bone's
    // value is not changed by the bend of its parents.
    float spine;
    float leftUpperArm;
    float rightUpperArm;
    float leftLowerArm;
    float leftHand;
};

void PrintTo(const LayerCase& c, std::ostream* os) {
    *os << c.name;
}

class LayerBlend : public testing::TestWithParam<LayerCase> {};

TEST_P(LayerBlend, MovesOnlyTheMaskedBonesItKeys) {
    const LayerCase& c = GetParam();
    HeadlessWorld world;
    Character character =
        MakeCharacter(MakeController(TwoLayerController(c.blending, c.weight), LayerClips()));
    world.Step();
    // Layer 1 keys the spine at 50, but the mask keeps it out.
    EXPECT_NEAR(character.LocalPitch(HumanBone::Spine), c.spine, 0.05f);
    EXPECT_NEAR(character.LocalPitch(HumanBone::LeftUpperArm), c.leftUpperArm, 0.05f);
    EXPECT_NEAR(character.LocalPitch(HumanBone::RightUpperArm), c.rightUpperArm, 0.05f);
    EXPECT_NEAR(character.LocalPitch(HumanBone::LeftLowerArm), c.leftLowerArm, 0.05f);
    // Inside the mask but not keyed by the upper clip, so the base angle must survive even at full
    // override weight, instead of falling back to rest.
    EXPECT_NEAR(character.LocalPitch(HumanBone::LeftHand), c.leftHand, 0.05f);
}

// Override moves from the base towards the layer: the left upper arm at half weight is 20 + (80 -
// 20) * 0.5 = 50. Additive puts the weighted layer angle on top: 20 + 80 * 0.5 = 60 at half and 20
// + 80 = 100 at full. The lower arm has a base of 0, so both modes give it the same 20 and 40.
INSTANTIATE_TEST_SUITE_P(
    Table, LayerBlend,
    testing::Values(LayerCase{"OverrideOff", "override", 0.0f, 10, 20, 20, 0, 30},
                    LayerCase{"OverrideHalf", "override", 0.5f, 10, 50, 20, 20, 30},
                    LayerCase{"OverrideFull", "override", 1.0f, 10, 80, 20, 40, 30},
                    LayerCase{"AdditiveHalf", "additive", 0.5f, 10, 60, 20, 20, 30},
                    LayerCase{"AdditiveFull", "additive", 1.0f, 10, 100, 20, 40, 30}),
    [](const testing::TestParamInfo<LayerCase>& info) { return info.param.name; });

TEST(AnimatorLayers, WeightsAreClampedAndTheBaseLayerStaysFull) {
    HeadlessWorld world;
    Character character =
        MakeCharacter(MakeController(TwoLayerController("override", 1.0f), LayerClips()));
    engine::Animator& animator = *character.animator;
    EXPECT_EQ(animator.GetLayerIndex("Gesture"), 1);
    // An unknown name gives -1 and, as the empty log further down confirms, no message.
    EXPECT_EQ(animator.GetLayerIndex("Nope"), -1);
    animator.SetLayerWeight(1, 0.25f);
    world.Step();
    // The weight set in code replaces the 1.0 from the data: 20 + (80 - 20) * 0.25 = 35.
    EXPECT_NEAR(character.LocalPitch(HumanBone::LeftUpperArm), 35.0f, 0.05f);
    animator.SetLayerWeight(1, 3.0f);
    EXPECT_EQ(animator.GetLayerWeight(1), 1.0f);
    // A base layer that really faded out would let the spine drop from 10 towards its rest pitch
    // of 0.
    animator.SetLayerWeight(0, 0.0f);
    world.Step();
    EXPECT_NEAR(character.LocalPitch(HumanBone::Spine), 10.0f, 0.05f);
    EXPECT_TRUE(world.log().Lines().empty());
    // Valid indices are 0 and 1, so this is the first one out of range. The log was empty until
    // here, which makes the count of one exact.
    animator.SetLayerWeight(2, 1.0f);
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 1);
}

// A 1D blend of three clips by "Speed": the pose between two thresholds
// mixes those two in proportion.
TEST(AnimatorLayers, OneDimensionalBlendFollowsItsParameter) {
    // The motions are listed out of threshold order (4, 0, 1), so blending between neighbours in
    // the list instead of neighbours by threshold would give wrong poses.
    const nlohmann::json controller = {{"parameters", {{{"name", "Speed"}, {"type", "float"}}}},
                                       {"layers",
                                        {{{"name", "Base"},
                                          {"states",
                                           {{{"name", "Move"},
                                             {"blend1d",
                                              {{"parameter", "Speed"},
                                               {"motions",
                                                {{{"clip", "run"}, {"threshold", 4.0}},
                                                 {{"clip", "idle"}, {"threshold", 0.0}},
                                                 {{"clip", "walk"}, {"threshold", 1.0}}}}}}}}}}}}};
    HeadlessWorld world;
    Character character =
        MakeCharacter(MakeController(controller, {{"idle", HoldClip({{"Spine", 0.0f}})},
                                                  {"walk", HoldClip({{"Spine", 20.0f}})},
                                                  {"run", HoldClip({{"Spine", 50.0f}})}}));
    // Speed 2.5 lies halfway from walk at 1 to run at 4, so the pitch is 20 + (50 - 20) * 0.5 =
    // 35. Speeds of -1 and 9 lie outside the thresholds and hold the end clips instead of
    // extrapolating.
    const std::vector<std::pair<float, float>> speedToPitch{
        {-1.0f, 0.0f}, {0.0f, 0.0f}, {0.5f, 10.0f}, {1.0f, 20.0f}, {2.5f, 35.0f}, {9.0f, 50.0f}};
    for (const auto& [speed, pitch] : speedToPitch) {
        character.animator->SetFloat("Speed", speed);
        // A new parameter value reaches the pose with the next step, so each speed needs one
        // before the check.
        world.Step();
        EXPECT_NEAR(character.LocalPitch(HumanBone::Spine), pitch, 0.05f) << "speed " << speed;
    }
}

}  // namespace
