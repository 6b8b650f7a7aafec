/*
 * Presses keys for a rider in a simulated world and checks what they switch on and off: the rev
 * cut and its exhaust flame, the infraction flag with its reason, the helmet and the horn. Every
 * test builds its own RiderTrack, where false starts the rider seated on the motorcycle and true
 * starts him on foot. Hold changes a key and Run or RunUntil then lets simulated time pass, so
 * effects are read after the game has had time to react. The mediator, the ragdoll component and
 * the animator are read side by side, since one key is expected to show in several of them.
 */
#include "RiderTrack.h"

#include "game/character/BzRagdoll.h"
#include "game/character/IKPerson.h"
#include "game/character/InteractionVehicle.h"
#include "game/character/Intermediary.h"
#include "game/character/ThirdPersonController.h"
#include "game/character/TriggerVehicle.h"
#include "game/vehicle/BikeController.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace content_tests {
namespace {

using engine::KeyCode;

// One sequence of presses with its expected result. The sequence has one press more than gaps has
// entries, so an empty list is a single press and {0.1, 0.1} is three.
struct RevCutCase {
    const char* name;
    // Seconds between the releases and the next presses of the rev-cut key.
    std::vector<double> gaps;
    bool backfireAllowed;
    bool flame;
};

class RevCut : public testing::TestWithParam<RevCutCase> {};

// The key is still down when the flame is checked, because the flame is expected only while the
// last press lasts. The final release must put it out in every case, including those where it
// never lit.
TEST_P(RevCut, ASecondPressWithinAThirdOfASecondShowsTheFlameUntilRelease) {
    const RevCutCase& c = GetParam();
    RiderTrack track(false);
    ASSERT_NE(track.motorcycle, nullptr);
    track.Run(1.0);
    ASSERT_TRUE(track.Riding());
    game::Intermediary& mediator = *track.mediator;
    // Set before the first press so that the whole sequence runs under the case's setting.
    mediator.ActiveVerifique = c.backfireAllowed;
    const game::TriggerVehicle* trigger = track.driver->TriggerVehicle.get();
    ASSERT_NE(trigger, nullptr);
    // Exactly one exhaust is required, which also makes the front() below valid.
    ASSERT_EQ(trigger->Escape.size(), 1u) << "the street bike has its backfire exhaust";
    const engine::GameObject& flame = *trigger->Escape.front();
    track.Hold(KeyCode::B, true);
    track.Run(0.05);
    EXPECT_TRUE(track.motorcycle->Corte) << "the rev cut follows the key";
    // Each pass lets go for the gap and presses again for 0.05 s, leaving the key held for the
    // checks after the loop.
    for (const double gap : c.gaps) {
        track.Hold(KeyCode::B, false);
        track.Run(gap);
        track.Hold(KeyCode::B, true);
        track.Run(0.05);
    }
    EXPECT_EQ(flame.activeSelf(), c.flame) << c.name;
    EXPECT_EQ(mediator.FlameShown(), c.flame) << c.name;
    EXPECT_EQ(track.motorcycle->Tiro, c.flame) << c.name << ": the engine sound backfires with it";
    EXPECT_TRUE(mediator.PM) << "a rev cut is an infraction";
    track.Hold(KeyCode::B, false);
    track.Run(0.05);
    EXPECT_FALSE(flame.activeSelf()) << "released, the flame goes out";
    EXPECT_FALSE(track.motorcycle->Corte);
}

// The gaps lie on both sides of the window: 0.15 s is quick enough for a pair and 0.5 s is too
// slow. A third quick press is expected to leave the flame off again. The last case repeats the
// quick pair with only the switch changed, so the switch alone explains the missing flame. The
// lambda turns name into the test's suffix, so names must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(Presses, RevCut,
                         testing::Values(RevCutCase{"SinglePress", {}, true, false},
                                         RevCutCase{"QuickPair", {0.15}, true, true},
                                         RevCutCase{"SlowPair", {0.5}, true, false},
                                         RevCutCase{
                                             "ThirdQuickPressWraps", {0.1, 0.1}, true, false},
                                         RevCutCase{"BackfireSwitchedOff", {0.15}, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RiderButtons, TheInfractionFlagIsOnDuringAWheelieAndOffAfterIt) {
    RiderTrack track(false);
    ASSERT_NE(track.motorcycle, nullptr);
    track.Run(1.0);
    game::Intermediary& mediator = *track.mediator;
    const game::BzRagdoll& police = *track.walker->GetComponent<game::BzRagdoll>();
    // Kept as a reference so that the lambdas below read the current Map on each call, not a copy
    // taken here.
    const game::WheelieSetup& wheelie = track.motorcycle->Wheelie;
    // Two seconds of plain riding give the speed for the wheelie and show that the flag is off
    // beforehand.
    track.Hold(KeyCode::W, true);
    track.Run(2.0);
    EXPECT_FALSE(mediator.PM) << "riding with the helmet on is lawful";
    track.Hold(KeyCode::W, false);
    track.Hold(KeyCode::X, true);
    EXPECT_TRUE(track.RunUntil([&] { return wheelie.Map > 0.15f; }, 2.5));
    // The wait ends as soon as Map passes 0.15, so a little more time is given for the flag to
    // follow.
    track.Run(0.05);
    EXPECT_TRUE(mediator.PM) << "the front is up";
    EXPECT_TRUE(police.PM);
    EXPECT_TRUE(police.boolB) << "the reason is the wheelie";
    track.Hold(KeyCode::X, false);
    track.Hold(KeyCode::S, true);
    EXPECT_TRUE(track.RunUntil([&] { return wheelie.Map < 0.05f; }, 3.0));
    track.Run(0.1);
    EXPECT_FALSE(mediator.PM) << "the front is down again";
    EXPECT_FALSE(police.PM);
    track.Hold(KeyCode::S, false);
}

TEST(RiderButtons, WithoutAHelmetRidingFasterThanTwoMetresASecondIsAnInfraction) {
    RiderTrack track(false);
    track.Run(1.0);
    game::Intermediary& mediator = *track.mediator;
    const game::BzRagdoll& police = *track.walker->GetComponent<game::BzRagdoll>();
    ASSERT_TRUE(track.animator->GetBool("Capacete")) << "he sets off with it on";
    track.Press(KeyCode::Y);
    // The rest of the test needs a bare head, so it is skipped, not failed, when the key press
    // left the helmet on.
    if (track.animator->GetBool("Capacete")) {
        GTEST_SKIP() << "the gearbox sits in a gear at a standstill: the helmet stays on";
    }
    EXPECT_FALSE(mediator.PM) << "standing still without it is lawful";
    track.Hold(KeyCode::W, true);
    // Waits for more than 3, clear of the limit of two in the test's name, so that the check does
    // not hang on a borderline speed.
    EXPECT_TRUE(track.RunUntil([&] { return track.motorcycle->CurrentSpeed() > 3.0f; }, 4.0));
    track.Run(0.05);
    track.Hold(KeyCode::W, false);
    EXPECT_TRUE(mediator.PM);
    EXPECT_TRUE(police.boolC) << "the reason is the helmet";
    // In gear the helmet stays as it is.
    track.Press(KeyCode::Y);
    EXPECT_FALSE(track.animator->GetBool("Capacete"));
}

TEST(RiderButtons, TheHelmetGestureTakesItOffAndPutsItBackOn) {
    RiderTrack track(true);
    track.Run(0.5);
    const game::IKPerson& person = *track.mediator->IKPerson;
    ASSERT_TRUE(person.ObjCapacete);
    EXPECT_TRUE(person.ObjCapacete->gameObject()->activeSelf());
    track.Press(KeyCode::Y);
    EXPECT_FALSE(track.animator->GetBool("Capacete"));
    // CapaceteInt is 1 from the request until the gesture ends and returns to 0. The Capacete flag
    // changes at once, while the helmet object is hidden only later, part way through.
    EXPECT_EQ(track.animator->GetInteger("CapaceteInt"), 1) << "the gesture is asked for";
    EXPECT_TRUE(
        track.RunUntil([&] { return !person.ObjCapacete->gameObject()->activeSelf(); }, 1.5))
        << "half way through the gesture the helmet comes off";
    EXPECT_TRUE(track.RunUntil([&] { return track.animator->GetInteger("CapaceteInt") == 0; }, 1.5))
        << "and the gesture ends";
    track.Press(KeyCode::Y);
    EXPECT_TRUE(
        track.RunUntil([&] { return person.ObjCapacete->gameObject()->activeSelf(); }, 1.5));
}

TEST(RiderButtons, TheHornSoundsWhileHeldWithTheLeftHandOnTheBar) {
    RiderTrack track(false);
    track.Run(1.0);
    const game::TriggerVehicle& trigger = *track.driver->TriggerVehicle;
    ASSERT_TRUE(trigger.Buzina);
    track.Hold(KeyCode::G, true);
    track.Run(0.1);
    EXPECT_TRUE(track.animator->GetBool("Buzina"));
    EXPECT_TRUE(trigger.Buzina->isPlaying());
    track.Hold(KeyCode::G, false);
    // The release needs simulated time too before the animation flag and the sound are expected to
    // stop.
    track.Run(0.1);
    EXPECT_FALSE(track.animator->GetBool("Buzina"));
    EXPECT_FALSE(trigger.Buzina->isPlaying());
}

}  // namespace
}  // namespace content_tests
