/*
 * Covers the angle clamp and the climbing part of the walking controller. Climber builds a body
 * with a capsule, IK and a chosen number of waypoints. The climb tests run one step first, then
 * pass phases to Stop as text and look at the capsule, the hand pins, FlagClimb and the log. The
 * last test also needs an animator, because there the body has to travel to a waypoint.
 */
#include "game/character/IKPerson.h"
#include "game/character/ThirdPersonController.h"

#include "engine/anim/Animator.h"
#include "engine/anim/BipedIK.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <limits>

namespace character_tests {
namespace {

using game::ThirdPersonController;

struct ClampCase {
    float angle;
    float min;
    float max;
    float expected;
};

TEST(ThirdPersonController, ClampAngleWrapsOnceThenClamps) {
    // For floating types lowest() is the most negative value, whereas min() is the smallest
    // positive one and would clamp negative angles. With these two limits the clamp does nothing
    // and the wrap shows alone.
    constexpr float kLowest = std::numeric_limits<float>::lowest();
    constexpr float kHighest = std::numeric_limits<float>::max();
    // An angle is shifted by 360 at most once: -370 becomes -10 and 370 becomes 10, but -730 stops
    // at -370. The first three angles need no wrap and show the clamp.
    const ClampCase cases[] = {
        {10.0f, -30.0f, 70.0f, 10.0f},      {90.0f, -30.0f, 70.0f, 70.0f},
        {-45.0f, -30.0f, 70.0f, -30.0f},    {-370.0f, kLowest, kHighest, -10.0f},
        {370.0f, kLowest, kHighest, 10.0f}, {-730.0f, kLowest, kHighest, -370.0f},
    };
    for (const ClampCase& entry : cases) {
        EXPECT_FLOAT_EQ(ThirdPersonController::ClampAngle(entry.angle, entry.min, entry.max),
                        entry.expected)
            << entry.angle;
    }
}

// A climber with its capsule, rider IK and climb waypoints.
struct Climber {
    explicit Climber(int waypoints) {
        engine::GameObject* body = engine::GameObject::Create("Climber");
        capsule = body->AddComponent<engine::CharacterController>();
        body->AddComponent<engine::BipedIK>();
        person = body->AddComponent<game::IKPerson>();
        walker = body->AddComponent<ThirdPersonController>();
        for (int i = 0; i < waypoints; ++i) {
            engine::Transform& point = engine::GameObject::Create("Waypoint")->transform();
            // Waypoints stand at height 1 along z, at 1, 2 and so on, so with two of them the last
            // is at (0, 1, 2).
            point.SetPosition({0.0f, 1.0f, static_cast<float>(i + 1)});
            walker->Parametros.emplace_back(&point);
        }
    }

    engine::CharacterController* capsule;
    game::IKPerson* person;
    ThirdPersonController* walker;
};

TEST(ThirdPersonController, ClimbPhasesSwitchTheCapsuleAndPinTheHands) {
    testing_support::HeadlessWorld world;
    Climber climber(ThirdPersonController::kClimbWaypoints);
    world.Step();
    climber.walker->Stop("0");
    EXPECT_FALSE(climber.capsule->enabled());
    EXPECT_TRUE(climber.person->RightArm);
    EXPECT_TRUE(climber.person->LeftArm) << "a low climb pins both hands at once";
    EXPECT_EQ(climber.walker->FlagClimb, 0);
    // Phase 3 undoes what phase 0 did: the capsule is on again and the right hand is free.
    climber.walker->Stop("3");
    EXPECT_TRUE(climber.capsule->enabled());
    EXPECT_FALSE(climber.person->RightArm);
    EXPECT_EQ(climber.walker->FlagClimb, 3);
    climber.walker->Stop("10");
    // Phase 10 puts the flag back to 0 instead of storing 10.
    EXPECT_EQ(climber.walker->FlagClimb, 0);
}

TEST(ThirdPersonController, PhaseElevenLeavesTheGameRunningAndBadPhasesAreLogged) {
    testing_support::HeadlessWorld world;
    Climber climber(ThirdPersonController::kClimbWaypoints);
    world.Step();
    // Phase 1 gives the flag a value other than 0, so the checks below can tell a kept flag from
    // one that was reset.
    climber.walker->Stop("1");
    climber.walker->Stop("11");
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(climber.walker->FlagClimb, 1);
    // The first text is no number and the second is a number without a phase. Both are logged and
    // leave the flag at 1.
    climber.walker->Stop("up");
    climber.walker->Stop("7");
    EXPECT_EQ(climber.walker->FlagClimb, 1);
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "'up'"));
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "unknown climb phase 7"));
}

TEST(ThirdPersonController, AClimbPhaseWithoutItsWaypointHeadsForTheLastOneAndSaysSoOnce) {
    testing_support::HeadlessWorld world;
    // Two waypoints have the indexes 0 and 1, so phase 3 finds none of its own and has to use
    // index 1.
    Climber climber(2);
    auto* animator = climber.walker->gameObject()->AddComponent<engine::Animator>();
    ASSERT_TRUE(animator->LoadController("character"));
    world.Step();
    climber.walker->Stop("0");
    animator->SetBool("Climb", true);
    // The flag is set directly because Stop with phase 3 would switch the capsule on again.
    climber.walker->FlagClimb = 3;
    world.StepSeconds(1.0);
    // The second covers many frames that meet the same gap, yet the log may hold one error.
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "no climb waypoint 3"));
    EXPECT_LT(engine::Distance(climber.walker->transform().position(),
                               climber.walker->Parametros.back()->position()),
              0.01f);
}

}  // namespace
}  // namespace character_tests
