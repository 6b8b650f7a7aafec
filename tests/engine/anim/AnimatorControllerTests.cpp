/*
 * Checks how controllers are loaded from JSON and how a clip's root motion reaches the character.
 * The table of bad controllers starts from one sound document, replaces or adds a single value and
 * expects a null controller with exactly one error. The root motion test plays a walking, turning
 * clip with the motion applied and not applied. The last tests go through AnimationLibrary with
 * files by name: the real data folder must load without a log line, and a missing controller must
 * leave the animator as it was.
 */
#include "AnimTestRig.h"
#include "support/HeadlessWorld.h"

#include "engine/anim/AnimationLibrary.h"
#include "engine/core/AssetFolder.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

using anim_test::Character;
using anim_test::HoldClip;
using anim_test::MakeCharacter;
using anim_test::MakeController;
using testing_support::HeadlessWorld;

namespace {

// A sound controller that each bad case breaks in one place.
nlohmann::json SoundController() {
    // No transition here uses Go; it is declared for the cases that point a condition or a blend
    // at a parameter of the wrong type. In this brace syntax a list made only of pairs that start
    // with a string becomes an object, and other lists become arrays, so one brace too few changes
    // the document's shape.
    return {
        {"parameters",
         {{{"name", "Speed"}, {"type", "float"}}, {{"name", "Go"}, {"type", "trigger"}}}},
        {"layers",
         {{{"name", "Base"},
           {"defaultState", "Idle"},
           {"states", {{{"name", "Idle"}, {"clip", "hold"}}, {{"name", "Walk"}, {"clip", "hold"}}}},
           {"transitions",
            {{{"from", "Idle"},
              {"to", "Walk"},
              {"conditions",
               {{{"parameter", "Speed"}, {"mode", "greater"}, {"threshold", 1}}}}}}}}}}};
}

// One change to SoundController: the value at pointer becomes replacement, and the error must
// contain logged. The name also becomes part of the test's name, so it must be unique and free of
// spaces.
struct BadControllerCase {
    std::string name;
    std::string pointer;
    nlohmann::json replacement;
    std::string logged;
};

// GoogleTest finds this by argument type and prints the name instead of the raw bytes of the case.
void PrintTo(const BadControllerCase& c, std::ostream* os) {
    *os << c.name;
}

class InvalidController : public testing::TestWithParam<BadControllerCase> {};

TEST_P(InvalidController, IsRefusedWithAnError) {
    const BadControllerCase& c = GetParam();
    nlohmann::json data = SoundController();
    // Indexing by pointer creates a missing object key, which is how cases add speed, weight, mask
    // or duration. A misspelt last key would therefore be added without complaint and leave the
    // controller sound.
    data[nlohmann::json::json_pointer(c.pointer)] = c.replacement;
    engine::LogCapture log;
    EXPECT_EQ(MakeController(data, {{"hold", HoldClip({{"Head", 0.0f}})}}), nullptr);
    // Exactly one error: a fault must not set off further errors about the parts that depend on
    // it.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(c.logged)) << log.Lines().front().message;
}

// TransitionThatNeverWaits empties the conditions of a transition that has no exitTime either, so
// nothing is left to hold it back. HugeLayerWeight uses 1e39, which fits a double but lies past
// the largest float, about 3.4e38.
INSTANTIATE_TEST_SUITE_P(
    Table, InvalidController,
    testing::Values(
        BadControllerCase{"NoLayers", "/layers", nlohmann::json::array(), "'test' has no layer"},
        BadControllerCase{"UnknownParameterType", "/parameters/0/type", "vector", "vector"},
        BadControllerCase{"RepeatedParameter", "/parameters/1/name", "Speed", "repeats parameter"},
        BadControllerCase{"MissingClip", "/layers/0/states/1/clip", "nowhere", "nowhere"},
        BadControllerCase{"RepeatedState", "/layers/0/states/1/name", "Idle", "repeats state"},
        BadControllerCase{"UnknownDefaultState", "/layers/0/defaultState", "Run", "Run"},
        BadControllerCase{"TransitionToUnknownState", "/layers/0/transitions/0/to", "Fly", "Fly"},
        BadControllerCase{"ConditionOnUnknownParameter",
                          "/layers/0/transitions/0/conditions/0/parameter", "Gear", "Gear"},
        BadControllerCase{"FlagModeOnAFloat", "/layers/0/transitions/0/conditions/0/mode", "if",
                          "does not suit"},
        BadControllerCase{"ThresholdModeOnATrigger",
                          "/layers/0/transitions/0/conditions/0/parameter", "Go", "does not suit"},
        BadControllerCase{"TransitionThatNeverWaits", "/layers/0/transitions/0/conditions",
                          nlohmann::json::array(), "neither waits"},
        BadControllerCase{"UnknownMaskBone", "/layers/0/mask", {"Wing"}, "Wing"},
        BadControllerCase{
            "BlendOnABool",
            "/layers/0/states/1",
            {{"name", "Walk"},
             {"blend1d",
              {{"parameter", "Go"}, {"motions", {{{"clip", "hold"}, {"threshold", 0}}}}}}},
            "float parameter"},
        // Numbers that would become infinity, then NaN time, once narrowed to a float.
        BadControllerCase{"HugeStateSpeed", "/layers/0/states/0/speed", 1e300, "'speed' is 1e+300"},
        BadControllerCase{"SpeedAsText", "/layers/0/states/0/speed", "fast", "'speed' is \"fast\""},
        BadControllerCase{"HugeLayerWeight", "/layers/0/weight", 1e39, "'weight' is 1e+39"},
        BadControllerCase{"HugeThreshold", "/layers/0/transitions/0/conditions/0/threshold", -1e300,
                          "'threshold' is -1e+300"},
        BadControllerCase{"HugeDefault", "/parameters/0/default", 1e300, "'default' is 1e+300"},
        BadControllerCase{"NegativeDuration", "/layers/0/transitions/0/duration", -1,
                          "'duration' is -1"}),
    [](const testing::TestParamInfo<BadControllerCase>& info) { return info.param.name; });

// Walking forward 1.2 m per one-second cycle while turning 30 degrees.
std::shared_ptr<const engine::AnimatorController> StrollController() {
    nlohmann::json stroll = HoldClip({{"Spine", 0.0f}});
    stroll["rootMotion"] = {{{"time", 0.0}, {"position", {0, 0, 0}}, {"yaw", 0}},
                            {{"time", 1.0}, {"position", {0, 0, 1.2}}, {"yaw", 30}}};
    // The layer names no defaultState; the test relies on its single state playing from the start.
    return MakeController(
        {{"layers", {{{"name", "Base"}, {"states", {{{"name", "Stroll"}, {"clip", "stroll"}}}}}}}},
        {{"stroll", stroll}});
}

// deltaPosition is checked in both passes: the animator reports the motion even when it does not
// move the object.
TEST(RootMotion, MovesTheObjectOnlyWhenApplied) {
    for (const bool apply : {false, true}) {
        HeadlessWorld world;
        Character character = MakeCharacter(StrollController());
        // A yaw of 90 turns the character from +z to +x, so motion left in the clip's own axes
        // would show up in z.
        character.root->transform().SetRotation(engine::Euler(0.0f, 90.0f, 0.0f));
        character.animator->SetApplyRootMotion(apply);
        world.Step();
        const engine::Vector3 step = character.animator->deltaPosition();
        EXPECT_NEAR(step.x, 1.2f / 60.0f, 1e-4f) << "moves along the character's forward, +x";
        EXPECT_NEAR(step.z, 0.0f, 1e-4f);
        // One step of 1/60 s has already run, so this completes exactly one cycle.
        world.StepSeconds(1.0 - 1.0 / 60.0);
        const engine::Transform& root = character.root->transform();
        const float yaw =
            engine::SignedAngle(engine::Vectors::forward, root.forward(), engine::Vectors::up);
        if (apply) {
            // The starting yaw of 90 plus the clip's 30.
            EXPECT_NEAR(yaw, 120.0f, 0.1f);
            // Turning while walking bends the path: shorter than 1.2 m, veering right of +x.
            EXPECT_GT(engine::Magnitude(root.position()), 1.15f);
            // With each step turned by the current heading the path is an arc of 1.2 m through 30
            // degrees. Its chord is about 1.19 m, and it ends near z = -0.31.
            EXPECT_LT(root.position().z, -0.05f);
        } else {
            EXPECT_NEAR(yaw, 90.0f, 0.1f);
            // Exact equality is meant: without root motion the position is never written, not
            // merely left close to zero.
            EXPECT_EQ(root.position(), engine::Vectors::zero);
        }
    }
}

// Every file in data/anim loads without an error: clips by their poses,
// controllers by their layers.
TEST(AnimationData, EveryFileLoads) {
    HeadlessWorld world;
    auto& library = world.runtime().Service<engine::AnimationLibrary>();
    int files = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(engine::AssetFolder::Resolve("anim"))) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        std::ifstream file(entry.path());
        // Clips and controllers share a folder and an extension, so the layers key decides which
        // loader to call.
        const bool controller = nlohmann::json::parse(file).contains("layers");
        const std::string name = entry.path().stem().string();
        const bool loaded = controller ? library.LoadController(name) != nullptr
                                       : library.LoadClip(name) != nullptr;
        EXPECT_TRUE(loaded) << name;
        ++files;
    }
    // Without a lower bound the test would pass on an empty folder.
    EXPECT_GE(files, 7);
    // Catches files that load but still log something.
    EXPECT_TRUE(world.log().Lines().empty()) << world.log().Lines().front().message;
}

TEST(AnimationData, MissingFileFailsOnceAndTheAnimatorKeepsItsController) {
    HeadlessWorld world;
    Character character = MakeCharacter(StrollController());
    const engine::AnimatorController* before = character.animator->controller();
    EXPECT_FALSE(character.animator->LoadController("no-such-controller"));
    EXPECT_FALSE(character.animator->LoadController("no-such-controller"));
    // Compares addresses, so even an equal controller loaded afresh would fail.
    EXPECT_EQ(character.animator->controller(), before);
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "Cannot open"));
    // An odd count from two identical calls means they do not log alike: the second must not
    // repeat everything the first one logged.
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 3);
}

}  // namespace
