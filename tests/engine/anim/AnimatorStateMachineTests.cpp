/*
 * Drives an animator through controllers built in JSON and checks which state plays, how far it
 * has run and what pose comes out. GroundController and GroundClips supply five states;
 * MakeController and MakeCharacter turn them into a character in a HeadlessWorld. Parameter writes
 * act on the next world step, while Play changes the state at once. The waits assume 60 steps a
 * second. A table of small scripts covers the transition rules; separate tests cover fades,
 * parameters, calls from code and disabling, and the 2D blend and playback speed tests bring
 * controllers of their own.
 */
#include "AnimTestRig.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using anim_test::Character;
using anim_test::HoldClip;
using anim_test::MakeCharacter;
using anim_test::MakeController;
using engine::HumanBone;
using testing_support::HeadlessWorld;

namespace {

// Idle, Walk and Sprint on the ground, a one-shot Wave and a Fall reached
// from any state. Each clip holds the left upper arm at its own pitch, so the
// pose tells which state plays.
nlohmann::json GroundController(float idleToWalkFade) {
    // Only Idle to Walk is given a duration, so a test can choose between a cut and a fade there.
    // A Speed of exactly 2.0 does not take Walk to Sprint, since greater is strict. Wave and Fall
    // have no condition on their way out and leave at exitTime 1.0, one full pass of the clip. Go
    // is used from Idle alone, which lets a script set it in Walk and watch it wait.
    return {
        {"parameters",
         {{{"name", "Go"}, {"type", "trigger"}},
          {{"name", "Jump"}, {"type", "trigger"}},
          {{"name", "Run"}, {"type", "bool"}},
          {{"name", "Speed"}, {"type", "float"}}}},
        {"layers",
         {{{"name", "Base"},
           {"defaultState", "Idle"},
           {"states",
            {{{"name", "Idle"}, {"tag", "Ground"}, {"clip", "idle"}},
             {{"name", "Walk"}, {"tag", "Ground"}, {"clip", "walk"}},
             {{"name", "Sprint"}, {"tag", "Ground"}, {"clip", "sprint"}},
             {{"name", "Wave"}, {"clip", "wave"}},
             {{"name", "Fall"}, {"tag", "Air"}, {"clip", "fall"}}}},
           {"transitions",
            {{{"from", "Idle"},
              {"to", "Walk"},
              {"duration", idleToWalkFade},
              {"conditions", {{{"parameter", "Run"}, {"mode", "if"}}}}},
             {{"from", "Walk"},
              {"to", "Idle"},
              {"conditions", {{{"parameter", "Run"}, {"mode", "ifNot"}}}}},
             {{"from", "Walk"},
              {"to", "Sprint"},
              {"conditions", {{{"parameter", "Speed"}, {"mode", "greater"}, {"threshold", 2.0}}}}},
             {{"from", "Sprint"},
              {"to", "Walk"},
              {"conditions", {{{"parameter", "Speed"}, {"mode", "less"}, {"threshold", 2.0}}}}},
             {{"from", "Idle"},
              {"to", "Wave"},
              {"conditions", {{{"parameter", "Go"}, {"mode", "if"}}}}},
             {{"from", "Wave"}, {"to", "Idle"}, {"exitTime", 1.0}},
             {{"from", "any"},
              {"to", "Fall"},
              {"conditions", {{{"parameter", "Jump"}, {"mode", "if"}}}}},
             {{"from", "Fall"}, {"to", "Idle"}, {"exitTime", 1.0}}}}}}}};
}

// The five pitches all differ, so an angle identifies its state, and Walk's 90 against Idle's 0
// makes a half-finished fade read 45. Wave and Fall do not loop and last 0.5 s and 0.4 s, which is
// when they reach exitTime 1.0. The waits in the scripts are chosen around these lengths, so
// change them together.
std::map<std::string, nlohmann::json> GroundClips() {
    return {{"idle", HoldClip({{"LeftUpperArm", 0.0f}})},
            {"walk", HoldClip({{"LeftUpperArm", 90.0f}})},
            {"sprint", HoldClip({{"LeftUpperArm", 60.0f}})},
            {"wave", HoldClip({{"LeftUpperArm", -30.0f}}, 0.5f, false)},
            {"fall", HoldClip({{"LeftUpperArm", 30.0f}}, 0.4f, false)}};
}

// The name becomes part of the test's name, so it must be unique and free of spaces.
struct ScriptCase {
    std::string name;
    // One command a line: "trigger P", "bool P true|false", "float P value",
    // "wait seconds", "expect State", "time low high" (the normalised time).
    std::vector<std::string> script;
};

void PrintTo(const ScriptCase& c, std::ostream* os) {
    *os << c.name;
}

class StateMachineScript : public testing::TestWithParam<ScriptCase> {};

// Runs the script line by line against one character, so each line starts from the state the
// earlier ones left. Parameter commands only store a value; the state moves during the next wait,
// which is why an expect comes after a wait.
TEST_P(StateMachineScript, ReachesEachExpectedState) {
    HeadlessWorld world;
    Character character = MakeCharacter(MakeController(GroundController(0.0f), GroundClips()));
    engine::Animator& animator = *character.animator;
    world.Step();
    for (const std::string& line : GetParam().script) {
        std::istringstream words(line);
        std::string command;
        std::string subject;
        words >> command >> subject;
        if (command == "trigger") {
            animator.SetTrigger(subject);
        } else if (command == "bool") {
            std::string value;
            words >> value;
            // Anything but the exact word true sets the parameter to false.
            animator.SetBool(subject, value == "true");
        } else if (command == "float") {
            float value = 0.0f;
            words >> value;
            animator.SetFloat(subject, value);
        } else if (command == "wait") {
            world.StepSeconds(std::stod(subject));
        } else if (command == "time") {
            float high = 0.0f;
            words >> high;
            // The lower bound has already been read into subject as text; only the upper bound is
            // still in the stream.
            const float now = animator.GetCurrentAnimatorStateInfo(0).normalizedTime;
            EXPECT_GE(now, std::stof(subject)) << GetParam().name << " at '" << line << "'";
            EXPECT_LE(now, high) << GetParam().name << " at '" << line << "'";
        } else {
            // A misspelt command ends the test here instead of being taken for an expectation.
            ASSERT_EQ(command, "expect");
            EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName(subject))
                << GetParam().name << ": expected " << subject << " at '" << line << "'";
        }
    }
    // Unknown or mistyped parameters log a message, so a spelling mistake in a script's parameter
    // name fails here.
    EXPECT_TRUE(world.log().Lines().empty());
}

// The waits are tuned to the clip lengths. In ExitTimeWaitsForTheWholeClip, Wave has run at most
// 0.4 s of its 0.5 s at the second check and is over by 0.6 s. In
// AnyStateSkipsTheStateAlreadyPlaying, Fall has run between 0.13 and 0.15 s after both waits,
// which over 0.4 s gives 0.33 to 0.38; a restart at the second trigger would give 0.25 at most.
// After 0.3 s more Fall has ended and begun again, so its time is back under 0.1.
INSTANTIATE_TEST_SUITE_P(
    Table, StateMachineScript,
    testing::Values(
        ScriptCase{"TriggerFiresOnceAndIsConsumed",
                   {"expect Idle", "trigger Go", "wait 0.05", "expect Wave", "wait 0.6",
                    "expect Idle", "wait 1", "expect Idle"}},
        ScriptCase{"TriggerWaitsForATransitionThatUsesIt",
                   {"bool Run true", "wait 0.05", "expect Walk", "trigger Go", "wait 0.5",
                    "expect Walk", "bool Run false", "wait 0.05", "expect Wave"}},
        ScriptCase{"BoolConditionBothWays",
                   {"bool Run true", "wait 0.05", "expect Walk", "bool Run false", "wait 0.05",
                    "expect Idle"}},
        ScriptCase{"FloatConditionsAboveAndBelowThreshold",
                   {"bool Run true", "float Speed 2", "wait 0.05", "expect Walk", "float Speed 2.5",
                    "wait 0.05", "expect Sprint", "float Speed 1.9", "wait 0.05", "expect Walk"}},
        ScriptCase{"ExitTimeWaitsForTheWholeClip",
                   {"trigger Go", "wait 0.05", "expect Wave", "wait 0.35", "expect Wave",
                    "wait 0.2", "expect Idle"}},
        ScriptCase{"AnyStateTransitionFromEveryState",
                   {"trigger Jump", "wait 0.05", "expect Fall", "wait 0.5", "expect Idle",
                    "bool Run true", "float Speed 3", "wait 0.1", "expect Sprint", "trigger Jump",
                    "wait 0.05", "expect Fall"}},
        // The any-state transition does not restart Fall, and its trigger,
        // left unconsumed, fires again once Fall has handed back to Idle.
        ScriptCase{"AnyStateSkipsTheStateAlreadyPlaying",
                   {"trigger Jump", "wait 0.05", "expect Fall", "trigger Jump", "wait 0.1",
                    "expect Fall", "time 0.3 0.4", "wait 0.3", "expect Fall", "time 0 0.1"}}),
    [](const testing::TestParamInfo<ScriptCase>& info) { return info.param.name; });

TEST(StateMachine, ResetTriggerBeforeTheFrameCancelsTheTransition) {
    HeadlessWorld world;
    Character character = MakeCharacter(MakeController(GroundController(0.0f), GroundClips()));
    character.animator->SetTrigger("Go");
    character.animator->ResetTrigger("Go");
    // Shorter than Wave's 0.5 s, so had the trigger still fired, Wave would be playing at the
    // check and not already be back in Idle.
    world.StepSeconds(0.2);
    EXPECT_TRUE(character.animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

// A 0.2 s fade from Idle (arm at 0) to Walk (arm at 90): the current state is
// the one fading out until the fade ends, the pose mixes in proportion.
TEST(StateMachine, CrossFadeNamesTagsAndPose) {
    HeadlessWorld world;
    Character character = MakeCharacter(MakeController(GroundController(0.2f), GroundClips()));
    engine::Animator& animator = *character.animator;
    world.Step();
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    // A state answers to its bare name and to its name with the layer in front.
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Base.Idle"));
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsTag("Ground"));
    EXPECT_FALSE(animator.IsInTransition(0));
    // Outside a transition the next state matches no name.
    EXPECT_FALSE(animator.GetNextAnimatorStateInfo(0).IsName("Walk"));

    animator.SetBool("Run", true);
    world.Step();
    ASSERT_TRUE(animator.IsInTransition(0));
    // The step that starts the fade does not advance it, so six more steps are 0.1 s of 0.2 s and
    // the arm reads half of 90. One step is worth 7.5 degrees, so the tolerance of 1 would catch a
    // fade that is a single step off.
    world.Step(6);
    EXPECT_TRUE(animator.IsInTransition(0));
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_FALSE(animator.GetCurrentAnimatorStateInfo(0).IsName("Walk"));
    EXPECT_TRUE(animator.GetNextAnimatorStateInfo(0).IsName("Walk"));
    EXPECT_TRUE(animator.GetNextAnimatorStateInfo(0).IsTag("Ground"));
    EXPECT_FALSE(animator.GetNextAnimatorStateInfo(0).IsTag("Air"));
    EXPECT_NEAR(character.LocalPitch(HumanBone::LeftUpperArm), 45.0f, 1.0f);

    // The fade needs six more steps to reach 0.2 s; the seventh leaves room for rounding.
    world.Step(7);
    EXPECT_FALSE(animator.IsInTransition(0));
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Walk"));
    EXPECT_FALSE(animator.GetNextAnimatorStateInfo(0).IsName("Walk"));
    EXPECT_NEAR(character.LocalPitch(HumanBone::LeftUpperArm), 90.0f, 0.01f);
}

TEST(StateMachine, NormalizedTimeCountsCyclesAtStateAndAnimatorSpeed) {
    HeadlessWorld world;
    Character character = MakeCharacter(MakeController(GroundController(0.0f), GroundClips()));
    character.animator->SetSpeed(2.0f);
    // 0.75 s at speed 2 is 1.5 passes of the one-second Idle clip. The value goes on past 1 on a
    // looping clip instead of wrapping to 0.5. One step is worth 0.033 here, so the tolerance is
    // less than a step.
    world.StepSeconds(0.75);
    EXPECT_NEAR(character.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.5f, 0.02f);
}

TEST(StateMachine, UnknownParametersReadZeroAndLogOnce) {
    HeadlessWorld world;
    Character character = MakeCharacter(MakeController(GroundController(0.0f), GroundClips()));
    engine::Animator& animator = *character.animator;
    EXPECT_FALSE(animator.GetBool("Missing"));
    // The repeated read and the write below must add no further warning for the same name.
    EXPECT_FALSE(animator.GetBool("Missing"));
    animator.SetBool("Missing", true);
    EXPECT_EQ(animator.GetFloat("Nothing"), 0.0f);
    // A hash of an undeclared name behaves like the name itself: it reads zero and warns.
    EXPECT_EQ(animator.GetInteger(engine::Animator::StringToHash("Absent")), 0);
    // Used as the wrong type: Run is a bool, so as a float it reads 0 and ignores writes.
    animator.SetFloat("Run", 5.0f);
    EXPECT_EQ(animator.GetFloat("Run"), 0.0f);
    // The refused float write must not have turned the bool on either.
    EXPECT_FALSE(animator.GetBool("Run"));
    // One warning each for Missing, Nothing and Absent, although Missing was used three times. The
    // two float uses of Run share the single error counted below.
    EXPECT_EQ(world.log().Count(engine::LogLevel::Warning), 3);
    // A parameter of the wrong type is a mistake in the code that writes it.
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(world.log().Contains("Missing"));
}

TEST(StateMachine, ParametersByNameAndHashAreTheSame) {
    HeadlessWorld world;
    Character character = MakeCharacter(MakeController(GroundController(0.0f), GroundClips()));
    engine::Animator& animator = *character.animator;
    // Writes by hash and reads by name, then the other way round for Run, so both routes must
    // reach the same stored value. 1.25 is exact in binary, which allows the equality check.
    animator.SetFloat(engine::Animator::StringToHash("Speed"), 1.25f);
    EXPECT_EQ(animator.GetFloat("Speed"), 1.25f);
    animator.SetBool("Run", true);
    EXPECT_TRUE(animator.GetBool(engine::Animator::StringToHash("Run")));
    EXPECT_TRUE(world.log().Lines().empty());
}

}  // namespace

namespace {

TEST(StateMachine, PlayAndCrossFadeFromCode) {
    HeadlessWorld world;
    Character character = MakeCharacter(MakeController(GroundController(0.0f), GroundClips()));
    engine::Animator& animator = *character.animator;
    // Needed to stay in Sprint: at the default Speed the transition back to Walk, taken below 2.0,
    // would fire on the first step.
    animator.SetFloat("Speed", 3.0f);
    animator.Play("Sprint", 0, 0.5f);
    // Checked before any step, because Play takes effect at once and starts at exactly the
    // normalised time it was given.
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Sprint"));
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    world.Step();
    EXPECT_NEAR(character.LocalPitch(HumanBone::LeftUpperArm), 60.0f, 0.01f);

    animator.CrossFade("Fall", 0.1f);
    world.Step();
    EXPECT_TRUE(animator.IsInTransition(0));
    EXPECT_TRUE(animator.GetNextAnimatorStateInfo(0).IsName("Fall"));
    // Long enough to finish the 0.1 fade, yet short of the 0.4 s at which Fall would leave for
    // Idle by itself.
    world.StepSeconds(0.15);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Fall"));

    // An unknown state logs an error and leaves the current one playing.
    animator.Play("Nowhere");
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Fall"));
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "Nowhere"));
}

TEST(StateMachine, DisabledAnimatorHoldsItsStateAndPose) {
    HeadlessWorld world;
    Character character = MakeCharacter(MakeController(GroundController(0.0f), GroundClips()));
    engine::Animator& animator = *character.animator;
    world.Step();
    const float before = animator.GetCurrentAnimatorStateInfo(0).normalizedTime;
    animator.SetEnabled(false);
    // Written while the animator is disabled: the value is kept but no transition is taken until
    // it is enabled again.
    animator.SetBool("Run", true);
    world.StepSeconds(0.5);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    // Equal to the last bit, since no time at all may pass while disabled.
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, before);
    EXPECT_NEAR(character.LocalPitch(HumanBone::LeftUpperArm), 0.0f, 0.01f);
    animator.SetEnabled(true);
    // A single step is enough to act on the stored Run, because this controller's fade length is
    // 0.
    world.Step();
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Walk"));
}

// A 2D blend of four clips at the corners of a square, by "X" and "Y": on a
// corner that clip alone plays; at the centre all four weigh the same.
TEST(StateMachine, TwoDimensionalBlendFollowsItsPoint) {
    // The pitches are set so that weights can be read from one angle: at the centre (0 + 40 + 40 +
    // 80) / 4 = 40, and at a corner that clip's own value. The layer names no defaultState, so its
    // only state plays.
    const nlohmann::json controller = {
        {"parameters", {{{"name", "X"}, {"type", "float"}}, {{"name", "Y"}, {"type", "float"}}}},
        {"layers",
         {{{"name", "Base"},
           {"states",
            {{{"name", "Aim"},
              {"blend2d",
               {{"parameterX", "X"},
                {"parameterY", "Y"},
                {"motions",
                 {{{"clip", "a"}, {"position", {-1, -1}}},
                  {{"clip", "b"}, {"position", {1, -1}}},
                  {{"clip", "c"}, {"position", {-1, 1}}},
                  {{"clip", "d"}, {"position", {1, 1}}}}}}}}}}}}}};
    HeadlessWorld world;
    Character character =
        MakeCharacter(MakeController(controller, {{"a", HoldClip({{"Spine", 0.0f}})},
                                                  {"b", HoldClip({{"Spine", 40.0f}})},
                                                  {"c", HoldClip({{"Spine", 40.0f}})},
                                                  {"d", HoldClip({{"Spine", 80.0f}})}}));
    struct Point {
        float x;
        float y;
        float pitch;
    };
    // One character visits all the points in turn, so a single step must bring the full new blend
    // with nothing left over from the previous point.
    for (const Point& point :
         std::vector<Point>{{-1, -1, 0}, {1, 1, 80}, {1, -1, 40}, {0, 0, 40}}) {
        character.animator->SetFloat("X", point.x);
        character.animator->SetFloat("Y", point.y);
        world.Step();
        EXPECT_NEAR(character.LocalPitch(HumanBone::Spine), point.pitch, 0.5f)
            << point.x << ", " << point.y;
    }
}

}  // namespace

namespace {

// The three factors of one playback rate; a zero in any of them stops the clip.
struct SpeedCase {
    float stateSpeed;
    float rate;
    float animatorSpeed;
};

// Shows the factors in a failure message, since the cases have no names.
void PrintTo(const SpeedCase& c, std::ostream* os) {
    *os << c.stateSpeed << " x " << c.rate << " x " << c.animatorSpeed;
}

class PlaybackSpeed : public testing::TestWithParam<SpeedCase> {};

// A one-second clip's normalised time after 0.6 s is the product of the
// state's speed, its speed parameter and the animator's speed.
TEST_P(PlaybackSpeed, MultipliesStateParameterAndAnimatorSpeeds) {
    const SpeedCase& c = GetParam();
    // Rate defaults to 1, but each case writes its own value before the first step, so the default
    // is not what is being measured.
    const nlohmann::json controller = {
        {"parameters", {{{"name", "Rate"}, {"type", "float"}, {"default", 1.0}}}},
        {"layers",
         {{{"name", "Base"},
           {"states",
            {{{"name", "Cycle"},
              {"clip", "cycle"},
              {"speed", c.stateSpeed},
              {"speedParameter", "Rate"}}}}}}}};
    HeadlessWorld world;
    Character character =
        MakeCharacter(MakeController(controller, {{"cycle", HoldClip({{"Spine", 0.0f}})}}));
    character.animator->SetFloat("Rate", c.rate);
    character.animator->SetSpeed(c.animatorSpeed);
    world.StepSeconds(0.6);
    // For the case 2 x 0.5 x 3 this expects 0.6 * 3 = 1.8 cycles. The tolerance is far below one
    // step, 0.017 at speed 1, so the time must count from the very first step.
    EXPECT_NEAR(character.animator->GetCurrentAnimatorStateInfo(0).normalizedTime,
                0.6f * c.stateSpeed * c.rate * c.animatorSpeed, 1e-3f);
}

// The expected times are 0.6, 0.3, 1.5, 1.8 and 0. The third and fourth run past one cycle and so
// also show that the time does not wrap; the last has a rate of 0 and must not move.
INSTANTIATE_TEST_SUITE_P(Table, PlaybackSpeed,
                         testing::Values(SpeedCase{1.0f, 1.0f, 1.0f}, SpeedCase{0.5f, 1.0f, 1.0f},
                                         SpeedCase{1.0f, 2.5f, 1.0f}, SpeedCase{2.0f, 0.5f, 3.0f},
                                         SpeedCase{1.0f, 0.0f, 1.0f}));

}  // namespace
