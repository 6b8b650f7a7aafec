/*
 * Checks when animation events fire by counting them per argument. A one-second clip raises an
 * event at its start, middle and end, and MarkRecorder on the same character counts them. The
 * table test advances the animator directly by chosen frame lengths; the last test lets the world
 * step it and looks at the warning for an event that nobody handles.
 */
#include "AnimTestRig.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using anim_test::Character;
using anim_test::MakeCharacter;
using anim_test::MakeController;
using testing_support::HeadlessWorld;

namespace {

// Counts the "Mark" events by argument.
class MarkRecorder : public engine::Behaviour {
public:
    std::map<std::string, int> counts;

    void Awake() override {
        // A new argument starts at zero in the map, so the first event makes its count 1.
        RegisterAnimationEvent("Mark", [this](const std::string& argument) { ++counts[argument]; });
    }
};

// A one-second clip with events at its start, middle and end.
nlohmann::json MarkedClip(bool loop) {
    // The pose is only a still head; the events are what matters. In a loop, the end at 1.0 and
    // the next start at 0.0 fall on the same moment, so passing it fires both.
    return {{"length", 1.0},
            {"loop", loop},
            {"poses", {{{"time", 0.0}, {"bones", {{"Head", {0, 0, 0}}}}}}},
            {"events",
             {{{"time", 0.0}, {"function", "Mark"}, {"argument", "start"}},
              {{"time", 0.5}, {"function", "Mark"}, {"argument", "middle"}},
              {{"time", 1.0}, {"function", "Mark"}, {"argument", "end"}}}}};
}

nlohmann::json SingleStateController() {
    return {
        {"layers", {{{"name", "Base"}, {"states", {{{"name", "Marked"}, {"clip", "marked"}}}}}}}};
}

struct EventCase {
    std::string name;
    bool loop;
    // Each entry is one animator evaluation of that many seconds.
    std::vector<float> frames;
    int starts;
    int middles;
    int ends;
};

// gtest finds this by its name and prints the case's name in failure messages.
void PrintTo(const EventCase& c, std::ostream* os) {
    *os << c.name;
}

class EventCrossings : public testing::TestWithParam<EventCase> {};

TEST_P(EventCrossings, FireOncePerCrossing) {
    const EventCase& c = GetParam();
    HeadlessWorld world;
    Character character =
        MakeCharacter(MakeController(SingleStateController(), {{"marked", MarkedClip(c.loop)}}));
    auto* recorder = character.root->AddComponent<MarkRecorder>();
    for (const float seconds : c.frames) {
        // Called without stepping the world, so the listed frames are the only time the clip sees.
        character.animator->Evaluate(seconds);
    }
    // Reading a missing key gives 0, so an event that never fired compares as a plain zero.
    EXPECT_EQ(recorder->counts["start"], c.starts);
    EXPECT_EQ(recorder->counts["middle"], c.middles);
    EXPECT_EQ(recorder->counts["end"], c.ends);
}

std::vector<float> EvenFrames(float seconds, int count) {
    // Parentheses choose the constructor for count copies of one value; braces would list the two
    // numbers as elements.
    return std::vector<float>(count, seconds);
}

// The single 2.6 s frame passes starts at 0, 1 and 2, middles at 0.5, 1.5 and 2.5, and ends at 1
// and 2, which gives 3, 3 and 2. Two frames of 0.5 s stop exactly at 1, so that end is still
// pending; another 0.25 s fires it together with the second start.
INSTANTIATE_TEST_SUITE_P(
    Table, EventCrossings,
    testing::Values(
        // 0 .. 2.1 s: start at 0, 1, 2; middle at 0.5, 1.5; end at 1, 2.
        EventCase{"SmallFramesOverTwoLoops", true, EvenFrames(0.0125f, 168), 3, 2, 2},
        EventCase{"OneFrameJumpsOverTwoLoops", true, {2.6f}, 3, 3, 2},
        // A frame ending exactly on an event leaves it to the next frame.
        EventCase{"FramesLandingOnEvents", true, {0.5f, 0.5f}, 1, 1, 0},
        EventCase{"FrameLeavingTheLoopEnd", true, {0.5f, 0.5f, 0.25f}, 2, 1, 1},
        EventCase{"OneShotJumpsPastItsEnd", false, {5.0f}, 1, 1, 1},
        EventCase{"OneShotKeepsPlayingAfterItsEnd", false, EvenFrames(0.1f, 30), 1, 1, 1}),
    [](const testing::TestParamInfo<EventCase>& info) { return info.param.name; });

TEST(AnimationEvents, RunAsPartOfTheFrameAndWarnOnceWithoutHandler) {
    HeadlessWorld world;
    Character character =
        MakeCharacter(MakeController(SingleStateController(), {{"marked", MarkedClip(true)}}));
    // These 2.1 s pass seven events with no handler (three starts, two middles, two ends), yet
    // only one warning may appear.
    world.StepSeconds(2.1);
    EXPECT_EQ(world.log().Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(world.log().Contains("'Mark'"));

    auto* recorder = character.root->AddComponent<MarkRecorder>();
    // Runs from 2.1 to 3.1 s, which passes just one middle, at 2.5 s. The warning count must stay
    // at 1 now that a handler exists.
    world.StepSeconds(1.0);
    EXPECT_EQ(recorder->counts["middle"], 1);
    EXPECT_EQ(world.log().Count(engine::LogLevel::Warning), 1);
}

}  // namespace
