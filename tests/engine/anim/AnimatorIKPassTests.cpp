/*
 * Drives the animator's IK pass from a probe behaviour and measures the bones afterwards. Each
 * test builds a two-layer character at rest, hands the probe a callback that sets or reads look-at
 * and limb goals, and steps the world, which runs the callback inside the pass. Bone positions
 * that serve as references are read before the step, while the pose is still untouched by IK.
 */
#include "AnimTestRig.h"
#include "support/HeadlessWorld.h"

#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using anim_test::Character;
using anim_test::HoldClip;
using anim_test::MakeCharacter;
using anim_test::MakeController;
using engine::AvatarIKGoal;
using engine::AvatarIKHint;
using engine::HumanBone;
using engine::Vector3;
using testing_support::HeadlessWorld;

namespace {

// Runs the test's code in the animator's IK pass and records the layers.
class IKPassProbe : public engine::Behaviour {
public:
    // May be empty, in which case the pass is recorded but sets nothing. Tests swap it between
    // steps.
    std::function<void(engine::Animator&)> onIK;
    std::vector<int> layers;

    void OnAnimatorIK(int layer) override {
        layers.push_back(layer);
        if (onIK) {
            // The animator is looked up on the probe's own object, so the probe must be added to
            // the character's root, where the animator sits.
            onIK(*GetComponent<engine::Animator>());
        }
    }
};

// Two layers, only the second asks for the IK pass; the pose is the rest pose.
Character MakeIKCharacter() {
    // With ikPass on the second layer alone, OnAnimatorIK is expected with index 1 and not with 0.
    // The clip keys just the hips, at zero, so bone movement away from rest comes from IK.
    const nlohmann::json controller = {
        {"layers",
         {{{"name", "Base"}, {"states", {{{"name", "Stand"}, {"clip", "rest"}}}}},
          {{"name", "Rider"},
           {"ikPass", true},
           {"states", {{{"name", "Stand"}, {"clip", "rest"}}}}}}}};
    return MakeCharacter(MakeController(controller, {{"rest", HoldClip({{"Hips", 0.0f}})}}));
}

struct LookCase {
    std::string name;
    // Where the target lies, turned this far right of the character's forward.
    float targetYaw;
    float weight;
    // Narrows the allowed turn to 180 * (1 - clampWeight) degrees on either side: 0 leaves it
    // free, 0.5 allows 90 and 1 allows none.
    float clampWeight;
    // Signed degrees about the up axis, with right positive.
    float expectedHeadTurn;
};

void PrintTo(const LookCase& c, std::ostream* os) {
    *os << c.name;
}

class LookAtClamp : public testing::TestWithParam<LookCase> {};

TEST_P(LookAtClamp, TurnsTheHeadNoFurtherThanTheClamp) {
    const LookCase& c = GetParam();
    HeadlessWorld world;
    Character character = MakeIKCharacter();
    auto* probe = character.root->AddComponent<IKPassProbe>();
    // Taken before the step and used as the pivot for the target, so the angle from the head to
    // the target is exactly targetYaw.
    const Vector3 head = character.bone(HumanBone::Head).position();
    probe->onIK = [&](engine::Animator& animator) {
        animator.SetLookAtPosition(head + engine::AngleAxis(c.targetYaw, engine::Vectors::up) *
                                              engine::Vectors::forward * 2.0f);
        // The body weight is zero here, so the head alone makes the turn and its angle shows the
        // clamp directly.
        animator.SetLookAtWeight(c.weight, 0.0f, 1.0f, 0.0f, c.clampWeight);
    };
    world.Step();
    const Vector3 look = character.bone(HumanBone::Head).forward();
    EXPECT_NEAR(engine::SignedAngle(engine::Vectors::forward, look, engine::Vectors::up),
                c.expectedHeadTurn, 0.5f);
    // One step must call the pass once, for the layer that asked for it.
    EXPECT_EQ(probe->layers, std::vector<int>{1});
}

// The limit applies to the target's angle and keeps its sign: at clamp 0.75 the limit is 180 *
// 0.25 = 45, so a target at -120 gives -45. At clamp 0 the limit is 180, and 150 passes unchanged.
// The overall weight scales the turn: 40 degrees at weight 0.5 gives 20.
INSTANTIATE_TEST_SUITE_P(
    Table, LookAtClamp,
    testing::Values(LookCase{"WithinTheClamp", 40.0f, 1.0f, 0.5f, 40.0f},
                    LookCase{"BeyondHalfClamp", 150.0f, 1.0f, 0.5f, 90.0f},
                    LookCase{"LeftBeyondQuarterLimit", -120.0f, 1.0f, 0.75f, -45.0f},
                    LookCase{"NoClamp", 150.0f, 1.0f, 0.0f, 150.0f},
                    LookCase{"FullClampHoldsTheHead", 60.0f, 1.0f, 1.0f, 0.0f},
                    LookCase{"HalfWeight", 40.0f, 0.5f, 0.5f, 20.0f},
                    LookCase{"NoWeight", 40.0f, 0.0f, 0.5f, 0.0f}),
    [](const testing::TestParamInfo<LookCase>& info) { return info.param.name; });

TEST(AnimatorIKPass, BodyWeightTurnsTheChestWithTheHead) {
    HeadlessWorld world;
    Character character = MakeIKCharacter();
    auto* probe = character.root->AddComponent<IKPassProbe>();
    const Vector3 head = character.bone(HumanBone::Head).position();
    probe->onIK = [&](engine::Animator& animator) {
        // Equal steps right and forward put the target at 45 degrees, inside the 90 that the clamp
        // of 0.5 allows, so the clamp plays no part.
        animator.SetLookAtPosition(head + Vector3{2.0f, 0.0f, 2.0f});
        animator.SetLookAtWeight(1.0f, 0.5f, 1.0f, 0.0f, 0.5f);
    };
    world.Step();
    const auto turn = [&](HumanBone bone) {
        return engine::SignedAngle(engine::Vectors::forward, character.bone(bone).forward(),
                                   engine::Vectors::up);
    };
    // The chest takes 45 * 0.5 = 22.5 degrees. The head still ends at 45, not 67.5: its world
    // direction includes the chest's turn, and it adds just the rest.
    EXPECT_NEAR(turn(HumanBone::UpperChest), 22.5f, 0.5f);
    EXPECT_NEAR(turn(HumanBone::Head), 45.0f, 0.5f);
}

// A goal acts in the frames it is set: the next frame without it the arm
// hangs as animated again.
TEST(AnimatorIKPass, HandGoalWithElbowHintLastsOnlyTheFramesItIsSet) {
    HeadlessWorld world;
    Character character = MakeIKCharacter();
    auto* probe = character.root->AddComponent<IKPassProbe>();
    const Vector3 shoulder = character.bone(HumanBone::LeftUpperArm).position();
    const Vector3 animatedHand = character.bone(HumanBone::LeftHand).position();
    // About 0.43 m from the shoulder. The target has to stay within the arm's reach, or the hand
    // could not come within a centimetre of it.
    const Vector3 grip = shoulder + Vector3{0.0f, -0.15f, 0.4f};
    // Out to the left, since -x is the character's left. The check on the lower arm below expects
    // the elbow to move at least 0.1 m to this side.
    const Vector3 elbowHint = shoulder + Vector3{-0.6f, -0.2f, 0.0f};
    probe->onIK = [&](engine::Animator& animator) {
        animator.SetIKPosition(AvatarIKGoal::LeftHand, grip);
        animator.SetIKPositionWeight(AvatarIKGoal::LeftHand, 1.0f);
        animator.SetIKHintPosition(AvatarIKHint::LeftElbow, elbowHint);
        animator.SetIKHintPositionWeight(AvatarIKHint::LeftElbow, 1.0f);
    };
    world.Step();
    EXPECT_LT(engine::Distance(character.bone(HumanBone::LeftHand).position(), grip), 0.01f);
    EXPECT_LT(character.bone(HumanBone::LeftLowerArm).position().x, shoulder.x - 0.1f);

    // The probe stays attached and still gets the pass. What changes is that no goal is set in it,
    // so a goal kept from the last frame would show up as a displaced hand.
    probe->onIK = nullptr;
    world.Step();
    EXPECT_LT(engine::Distance(character.bone(HumanBone::LeftHand).position(), animatedHand),
              1e-4f);
}

TEST(AnimatorIKPass, GoalsStartEachPassAtTheAnimatedPose) {
    HeadlessWorld world;
    Character character = MakeIKCharacter();
    auto* probe = character.root->AddComponent<IKPassProbe>();
    Vector3 seen{0.0f};
    probe->onIK = [&](engine::Animator& animator) {
        // Read without setting a goal first, so the value is whatever the pass starts with.
        seen = animator.GetIKPosition(AvatarIKGoal::RightFoot);
    };
    world.Step();
    // No weight was set, so IK leaves the foot alone and its position after the step is still the
    // animated one.
    EXPECT_LT(engine::Distance(seen, character.bone(HumanBone::RightFoot).position()), 1e-5f);
    EXPECT_TRUE(world.log().Lines().empty());
}

}  // namespace
