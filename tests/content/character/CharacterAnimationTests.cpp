/*
 * Checks the character's animator controller and gait clips against what the gameplay code relies
 * on. Three tests load the controller through the animation library of a headless world and look
 * into its parameters, layers and base states. The last one needs no animator: it samples clips
 * straight onto a bare skeleton and compares the speed of the supporting foot with that of the
 * clip's root. Every test builds its own world, so they can run in any order.
 */
#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/Clip.h"
#include "engine/anim/Pose.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace content_tests {
namespace {

using engine::AnimatorParameterType;
using engine::HumanBone;
using engine::Vector3;

std::shared_ptr<const engine::AnimatorController> CharacterController(
    testing_support::HeadlessWorld& world) {
    return world.runtime().Service<engine::AnimationLibrary>().LoadController("character");
}

struct ParameterCase {
    const char* name;
    AnimatorParameterType type;
};

// Every name the walking, riding, falling, camera and dashboard code writes.
TEST(CharacterController, HasEveryParameterWithItsType) {
    testing_support::HeadlessWorld world;
    auto controller = CharacterController(world);
    ASSERT_NE(controller, nullptr);
    using enum AnimatorParameterType;
    const std::vector<ParameterCase> cases = {
        {"Speed", Float},
        {"InputX", Float},
        {"InputY", Float},
        {"LeftRight", Float},
        {"Distance", Float},
        {"Volante", Float},
        {"Grounded", Bool},
        {"Jump", Bool},
        {"FreeFall", Bool},
        {"Run", Bool},
        {"Rolando", Bool},
        {"Climb", Bool},
        {"Agachar", Bool},
        {"OnRagdoll", Bool},
        {"PM", Bool},
        {"First", Bool},
        {"Bike", Bool},
        {"Car", Bool},
        {"Enter", Bool},
        {"Capacete", Bool},
        {"Buzina", Bool},
        {"?", Bool},
        {"IsReversing", Bool},
        {"ClimbInt", Int},
        {"Interactions", Int},
        {"CapaceteInt", Int},
        {"Oculos", Int},
        {"Viseira", Int},
        {"Reações", Int},
        {"Variations", Trigger},
        {"TwoVariations", Trigger},
        {"Ragdoll-Bike", Trigger},
    };
    for (const ParameterCase& expected : cases) {
        // A missing name gives a negative index, so the ASSERT has to come before the index is
        // used on the parameter list.
        const int index = controller->FindParameter(engine::StringToHash(expected.name));
        ASSERT_GE(index, 0) << expected.name;
        EXPECT_EQ(controller->parameters()[index].type, expected.type) << expected.name;
    }
    // The names in the table are all different and each was found above, so equal counts mean the
    // controller has no parameter beyond them. A new parameter therefore needs a row here too.
    EXPECT_EQ(controller->parameters().size(), cases.size());
}

TEST(CharacterController, HasFiveLayersWithTheRiderLookAndRidingAtThreeAndFour) {
    testing_support::HeadlessWorld world;
    auto controller = CharacterController(world);
    ASSERT_NE(controller, nullptr);
    // Must stop the test on a wrong count, since layers 3 and 4 are indexed directly below.
    ASSERT_EQ(controller->layers().size(), 5u);
    EXPECT_EQ(controller->layers()[3].name, "Rider Look");
    EXPECT_EQ(controller->layers()[4].name, "Riding");
    // Both layers start at weight zero, so they do not affect the pose until something raises
    // their weight.
    EXPECT_EQ(controller->layers()[3].defaultWeight, 0.0f);
    EXPECT_EQ(controller->layers()[4].defaultWeight, 0.0f);
}

TEST(CharacterController, BaseLayerNamesAndTagsTheStatesOthersLookFor) {
    testing_support::HeadlessWorld world;
    auto controller = CharacterController(world);
    ASSERT_NE(controller, nullptr);
    const engine::AnimatorLayer& base = controller->layers().front();
    // Pairs of state name and tag. Several states share a tag, such as Climb and ClimbHigh, so
    // code that asks for the tag need not know which variant is playing.
    const std::vector<std::pair<std::string, std::string>> states = {
        {"Bike", "Bike"},           {"Car", "Car"},
        {"EnterBike", "Enter"},     {"ExitBike", "Exit"},
        {"EnterCar", "Enter"},      {"ExitCar", "Exit"},
        {"Climb", "Climb"},         {"ClimbHigh", "Climb"},
        {"Roll", "Roll"},           {"Crouch", "Ground"},
        {"First Person", "Ground"}, {"JumpStart", "Air"},
        {"InAir", "Air"},           {"JumpLand", "Ground"},
    };
    for (const auto& [name, tag] : states) {
        const int index = base.FindState(engine::StringToHash(name));
        ASSERT_GE(index, 0) << name;
        EXPECT_EQ(base.states[index].tag, tag) << name;
    }
}

// Poses a bare skeleton by a clip, with the root held still.
class PosedSkeleton {
public:
    // Build comes before any bone is asked for, as Pose and Ankle fetch the bone transforms from
    // the finished skeleton.
    PosedSkeleton() {
        root_ = engine::GameObject::Create("Skeleton");
        skeleton_ = root_->AddComponent<engine::Skeleton>();
        skeleton_->Build();
    }

    // Sets absolute values: the hips go to their rest position plus the clip's offset, so repeated
    // calls do not add up and times may be sampled in any order. The root's travel is left out,
    // which makes a planted foot appear to slide backwards under the body.
    void Pose(const engine::Clip& clip, float time) const {
        engine::Pose pose;
        clip.Sample(time, pose);
        // The cast relies on the bone values running without gaps from 0 to kHumanBoneCount - 1,
        // in the same order as the pose's rotations.
        for (int i = 0; i < engine::kHumanBoneCount; ++i) {
            skeleton_->GetBoneTransform(static_cast<HumanBone>(i))
                ->SetLocalRotation(pose.rotations[i]);
        }
        skeleton_->GetBoneTransform(HumanBone::Hips)
            ->SetLocalPosition(skeleton_->layout().RestPosition(HumanBone::Hips) + pose.hipsOffset);
    }

    Vector3 Ankle(HumanBone foot) const { return skeleton_->GetBoneTransform(foot)->position(); }

    // The supporting (lower) foot's speed backwards under the body at `time`.
    float StanceSpeed(const engine::Clip& clip, float time) const {
        constexpr float kHalfStep = 0.005f;
        Pose(clip, time);
        // The foot is chosen once, at the middle time, so that both samples below measure the same
        // foot even if the other one is lower a moment earlier or later.
        const bool leftDown = Ankle(HumanBone::LeftFoot).y < Ankle(HumanBone::RightFoot).y;
        const HumanBone foot = leftDown ? HumanBone::LeftFoot : HumanBone::RightFoot;
        Pose(clip, time - kHalfStep);
        const float before = Ankle(foot).z;
        Pose(clip, time + kHalfStep);
        const float after = Ankle(foot).z;
        // A central difference over 0.01 s, positive when the foot moves towards -z. A foot going
        // from z 0.01 to -0.01 gives 0.02 / 0.01 = 2, directly comparable with a root moving
        // forward at 2.
        return (before - after) / (2.0f * kHalfStep);
    }

private:
    engine::GameObject* root_;
    engine::Skeleton* skeleton_;
};

struct GaitCase {
    const char* clip;
    float speed;
};

// Feet that do not slide: at mid-stance (a quarter and three quarters through
// the cycle) the foot on the ground moves back as fast as the body goes, and
// the clip's root travels at the speed the blend plays it for.
TEST(CharacterClips, LocomotionStrideMatchesRootSpeed) {
    testing_support::HeadlessWorld world;
    auto& library = world.runtime().Service<engine::AnimationLibrary>();
    PosedSkeleton skeleton;
    for (const GaitCase& gait :
         {GaitCase{"foot_walk", 2.0f}, GaitCase{"foot_run", 3.6f}, GaitCase{"foot_sprint", 5.335f},
          GaitCase{"foot_crouch_walk", 1.3f}}) {
        auto clip = library.LoadClip(gait.clip);
        ASSERT_NE(clip, nullptr) << gait.clip;
        const float length = clip->length();
        // The average forward speed over one whole cycle, so any speeding up and slowing down
        // within a step cancels out.
        const float rootSpeed = clip->RootDisplacement(0.0f, length).z / length;
        EXPECT_NEAR(rootSpeed, gait.speed, gait.speed * 0.1f) << gait.clip;
        for (const float share : {0.25f, 0.75f}) {
            const float stance = skeleton.StanceSpeed(*clip, share * length);
            // The tolerance is taken from the measured root speed, not the table's. For the walk,
            // a root at 2.2 still passes the check above, and the foot may then reach 2.42.
            EXPECT_NEAR(stance, rootSpeed, rootSpeed * 0.1f) << gait.clip << " at " << share;
        }
    }
}

}  // namespace
}  // namespace content_tests
