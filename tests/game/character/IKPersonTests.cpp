/*
 * Drives a rider's limb flags and watches the inverse kinematics weights follow them over time.
 * Flags are set directly, through comma-separated text or through animation events sent to the
 * object. The weights ease exponentially, so the tests step the world for a known time and compare
 * with the expected decay. Each test steps once before touching the rider, so that its changes
 * come after the component's first update.
 */
#include "game/character/IKPerson.h"

#include "engine/anim/BipedIK.h"
#include "engine/core/GameObject.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <cmath>

namespace character_tests {
namespace {

using Effector = engine::BipedIK::Effector;

struct Rider {
    Rider() {
        engine::GameObject* object = engine::GameObject::Create("Rider");
        ik = object->AddComponent<engine::BipedIK>();
        person = object->AddComponent<game::IKPerson>();
    }
    float Weight(Effector effector) { return ik->effector(effector).positionWeight; }

    engine::BipedIK* ik;
    game::IKPerson* person;
};

TEST(IKPerson, LimbWeightsFollowTheirFlags) {
    testing_support::HeadlessWorld world;
    Rider rider;
    world.Step();
    ASSERT_TRUE(rider.person->IKCompleto);
    // After one second at rate 5 a weight reaches 1 - exp(-5), about 0.993, just past the 0.99
    // asked for below.
    rider.person->TimeIK = 5.0f;
    rider.person->LeftArm = true;
    rider.person->RightLag = true;
    rider.person->BodyCorp = true;
    world.StepSeconds(1.0);
    EXPECT_GT(rider.Weight(Effector::LeftHand), 0.99f);
    EXPECT_GT(rider.Weight(Effector::RightFoot), 0.99f);
    // The pelvis engages at its own slow rate (0.3 per second).
    EXPECT_NEAR(rider.Weight(Effector::Body), 1.0f - std::exp(-0.3f), 0.03f);
    // The right arm's flag was not raised, so its weight must be exactly zero, not merely small.
    EXPECT_EQ(rider.Weight(Effector::RightHand), 0.0f);
    EXPECT_FLOAT_EQ(rider.ik->IKPositionWeight(), 1.0f);
    // The elbow's bend goal levels off at half, while the hand itself goes almost to one.
    EXPECT_NEAR(rider.ik->chain(engine::Limb::LeftArm).bendGoalWeight, 0.5f, 0.01f);

    rider.person->LeftArm = false;
    rider.person->RightLag = false;
    // The rate is still 5, so about 0.007 of each weight remains after a second.
    world.StepSeconds(1.0);
    EXPECT_LT(rider.Weight(Effector::LeftHand), 0.01f);
    EXPECT_LT(rider.Weight(Effector::RightFoot), 0.01f);
}

TEST(IKPerson, WithoutIKCompletoNoLimbEngagesButFlaggedOffOnesStillFade) {
    testing_support::HeadlessWorld world;
    Rider rider;
    world.Step();
    // The weight is set by hand because the left leg's flag is down: it gives the fade something
    // to remove while the solver as a whole is off.
    rider.ik->effector(Effector::LeftFoot).positionWeight = 1.0f;
    rider.person->IKCompleto = false;
    rider.person->RightArm = true;
    world.StepSeconds(4.0);
    EXPECT_EQ(rider.ik->IKPositionWeight(), 0.0f);
    EXPECT_EQ(rider.Weight(Effector::RightHand), 0.0f);
    EXPECT_LT(rider.Weight(Effector::LeftFoot), 0.01f);
}

TEST(IKPerson, LeftArmListsSetTheFlagAndTheRate) {
    testing_support::HeadlessWorld world;
    Rider rider;
    world.Step();
    const float rate = rider.person->TimeIK;
    rider.person->BoolLeftArm("1");
    EXPECT_TRUE(rider.person->LeftArm);
    EXPECT_EQ(rider.person->TimeIK, rate) << "one value changes the flag only";
    // The first number sets the flag and the last becomes the rate.
    rider.person->BoolLeftArm("0,2,7");
    EXPECT_FALSE(rider.person->LeftArm);
    EXPECT_EQ(rider.person->TimeIK, 7.0f);
    // The flag is already down here, so texts such as "1,,2" and "1;2" would raise it if their
    // leading 1 were taken before the rest was checked.
    for (const char* malformed : {"", "x", "1,,2", "1;2"}) {
        rider.person->BoolLeftArm(malformed);
        EXPECT_FALSE(rider.person->LeftArm) << malformed;
    }
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "BoolLeftArm"));
}

TEST(IKPerson, AnimationEventsReachTheLimbFlags) {
    testing_support::HeadlessWorld world;
    Rider rider;
    world.Step();
    engine::GameObject& object = *rider.person->gameObject();
    // This one event raises four flags together but leaves the left arm alone; the later events
    // each clear a single flag.
    EXPECT_TRUE(object.SendAnimationEvent("IKInteraction", "1"));
    EXPECT_TRUE(rider.person->RightArm && rider.person->RightLag && rider.person->LeftLag &&
                rider.person->BodyCorp);
    EXPECT_FALSE(rider.person->LeftArm);
    EXPECT_TRUE(object.SendAnimationEvent("BoolRightArm", "0"));
    EXPECT_FALSE(rider.person->RightArm);
    EXPECT_TRUE(object.SendAnimationEvent("BoolIKCompleto", "0"));
    EXPECT_FALSE(rider.person->IKCompleto);
}

}  // namespace
}  // namespace character_tests
