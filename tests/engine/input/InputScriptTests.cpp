/*
 * Checks the text scripts that feed timed input events into the engine: how they are parsed,
 * written back, recorded and replayed. Parse and Load give either a script or a list of errors
 * with line numbers. A replay runs in its own headless world, where each step is followed by a
 * Snapshot that turns the readable input into one string. Two runs count as equal when their lists
 * of strings match frame by frame, so anything left out of Snapshot is not compared.
 */
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "support/HeadlessWorld.h"
#include "support/TempFolder.h"

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <fstream>
#include <string>
#include <vector>

using namespace engine;
using testing_support::HeadlessWorld;
using testing_support::TempFolder;

namespace {

struct BadLine {
    const char* text;
    const char* expectedMessagePart;
};

class MalformedScriptLine : public testing::TestWithParam<BadLine> {};

TEST_P(MalformedScriptLine, IsReportedWithItsLineNumber) {
    // The comment, the blank line and the sound event put the tested line at number 4, which shows
    // that skipped lines are counted too. The sound event does not save the script: one bad line
    // is enough to get none.
    std::string text = std::string("# a comment\n\n0.5 key W down\n") + GetParam().text + "\n";
    auto result = InputScript::Parse(text);
    EXPECT_FALSE(result.script.has_value());
    ASSERT_EQ(result.errors.size(), 1u);
    EXPECT_EQ(result.errors[0].line, 4);
    EXPECT_THAT(result.errors[0].message, testing::HasSubstr(GetParam().expectedMessagePart));
}

// Several cases fix which error wins. "1 mouse 10 up" has enough words, so it fails on the
// position and not on the count; "1 mouse 10 20 5" has one number too many for a position and one
// too few for a position with movement. 1e400 is written as a number but overflows a double, and
// 1.5 is a number outside a gamepad axis's range.
INSTANTIATE_TEST_SUITE_P(
    Lines, MalformedScriptLine,
    testing::Values(
        BadLine{"1 key Shift down", "unknown key"}, BadLine{"1 key W pressed", "down or up"},
        BadLine{"1 key W", "expected"}, BadLine{"x key W down", "bad time"},
        BadLine{"-1 key W down", "bad time"}, BadLine{"1 axis Steer fast", "bad axis value"},
        BadLine{"1 touch a 1 2 down", "bad touch id"},
        BadLine{"1 touch 0 1 2 press", "down, move or up"}, BadLine{"1 tilt 0 1", "expected"},
        BadLine{"1 click", "expected"}, BadLine{"1 jump", "unknown event"},
        BadLine{"2", "missing event"}, BadLine{"1 axis Stear 1", "unknown axis 'Stear'"},
        BadLine{"1 mouse 10", "expected"}, BadLine{"1 mouse 10 20 5", "expected"},
        BadLine{"1 mouse 10 up", "bad mouse position"},
        BadLine{"1 mouse 10 20 5 x", "bad mouse movement"},
        BadLine{"1 scroll 0 much", "bad scroll"},
        BadLine{"1 gamepad DpadX 1", "unknown gamepad control"},
        BadLine{"1 gamepad LeftX 1.5", "bad gamepad value"},
        // Not-a-number and infinity are no times nor values: a time of nan would
        // hold back every later event.
        BadLine{"nan key W down", "bad time 'nan'"}, BadLine{"inf key W down", "bad time 'inf'"},
        BadLine{"1e400 key W down", "bad time"}, BadLine{"1 axis Horizontal nan", "bad axis value"},
        BadLine{"1 axis Horizontal -inf", "bad axis value"},
        BadLine{"1 touch 0 nan 2 down", "bad touch position"},
        BadLine{"1 tilt 0 inf 0", "bad tilt"}, BadLine{"1 mouse nan 20", "bad mouse position"},
        BadLine{"1 mouse 10 20 inf 0", "bad mouse movement"},
        BadLine{"1 scroll nan 0", "bad scroll"},
        BadLine{"1 gamepad LeftX nan", "bad gamepad value"}));

TEST(InputScriptFormat, EveryErrorIsListedAndAMissingFileIsOne) {
    auto result = InputScript::Parse("1 key W down\nbad\n2 key W up\n3 nope\n");
    ASSERT_EQ(result.errors.size(), 2u);
    EXPECT_EQ(result.errors[0].line, 2);
    EXPECT_EQ(result.errors[1].line, 4);

    auto missing = InputScript::Load("/nonexistent/ride.txt");
    ASSERT_EQ(missing.errors.size(), 1u);
    EXPECT_THAT(missing.errors[0].message, testing::HasSubstr("cannot open"));
}

TEST(InputScriptFormat, TextRoundTripsAndKeepsTimeOrder) {
    const char* text =
        "0.25 axis Mouse X 0.125\n"
        "0 key LeftShift down\n"
        "1.5 touch 2 10.5 20 move\n"
        "1.5 tilt 0.1 -0.2 -0.9\n"
        "2 click Canvas/Menu/Play Button\n"
        "2.5 mouse 320 240.5\n"
        "2.5 mouse 330 250 4 -2\n"
        "3 scroll 0 -1.5\n"
        "3 gamepad RightTrigger 0.75\n";
    auto parsed = InputScript::Parse(text);
    ASSERT_TRUE(parsed.script) << parsed.errors.size();
    const auto& events = parsed.script->events();
    ASSERT_EQ(events.size(), 9u);
    // The key event stands second in the text but has time 0, so it comes before the axis event at
    // 0.25.
    EXPECT_EQ(std::get<KeyEvent>(events[0].event).key, KeyCode::LeftShift);
    // Axis names may contain spaces, so the value has to be taken from the end of the line: "Mouse
    // X 0.125" is the name "Mouse X" and the value 0.125.
    EXPECT_EQ(std::get<AxisEvent>(events[1].event).name, "Mouse X");
    EXPECT_TRUE(std::holds_alternative<TouchEvent>(events[2].event));
    EXPECT_TRUE(std::holds_alternative<TiltEvent>(events[3].event));
    EXPECT_EQ(std::get<ClickEvent>(events[4].event).objectPath, "Canvas/Menu/Play Button");
    EXPECT_EQ(std::get<MouseEvent>(events[5].event).position, Vector2(320.0f, 240.5f));
    // No movement given is different from a movement of zero, so the field stays empty when the
    // line has a position alone.
    EXPECT_FALSE(std::get<MouseEvent>(events[5].event).movement);
    EXPECT_EQ(std::get<MouseEvent>(events[6].event).movement, Vector2(4.0f, -2.0f));
    EXPECT_EQ(std::get<ScrollEvent>(events[7].event).delta, Vector2(0.0f, -1.5f));
    EXPECT_EQ(std::get<GamepadAxisEvent>(events[8].event).axis, GamepadAxis::RightTrigger);
    EXPECT_FLOAT_EQ(std::get<GamepadAxisEvent>(events[8].event).value, 0.75f);

    // The second text is compared with the first one written, not with the source, whose lines are
    // out of time order.
    auto again = InputScript::Parse(parsed.script->ToText());
    ASSERT_TRUE(again.script);
    EXPECT_EQ(again.script->ToText(), parsed.script->ToText());
}

// What the game could read of the input in one frame.
std::string Snapshot() {
    // W's held state comes first because the replay test checks how the string starts. A new field
    // belongs further back, or that check must change with it.
    std::string state =
        fmt::format("{} {} {} {} {} {:.6f} {:.6f} {} {}", Input::GetKey(KeyCode::W),
                    Input::GetKeyDown(KeyCode::Space), Input::GetButton("NextGear"),
                    Input::GetKeyUp(KeyCode::W), Input::touchCount(), Input::GetAxis("Horizontal"),
                    Input::GetAxis("Steer"), Input::acceleration().x, Input::acceleration().y);
    state += fmt::format(
        " m{},{}:{}:{}:{} p{}:{}", Input::mousePosition().x, Input::mousePosition().y,
        Input::GetAxis("Mouse X"), Input::GetAxis("Mouse Y"), Input::mouseScrollDelta().y,
        Input::System().gamepad().axis(GamepadAxis::LeftX), Input::GetAxis("Acceleration"));
    for (int i = 0; i < Input::touchCount(); ++i) {
        Touch touch = Input::GetTouch(i);
        state += fmt::format(" t{}:{},{}:{}:{}", touch.fingerId, touch.position.x, touch.position.y,
                             touch.deltaPosition.x, static_cast<int>(touch.phase));
    }
    return state;
}

// Place and movement are passed separately, because a captured cursor can report movement while
// its position stands still.
SDL_Event MouseMotion(int x, int y, int movedX, int movedY) {
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = x;
    motion.motion.y = y;
    motion.motion.xrel = movedX;
    motion.motion.yrel = movedY;
    return motion;
}

std::vector<std::string> RunScript(const InputScript& script, int frames,
                                   const std::string& recordTo = {}) {
    // A new world for each run starts the script from its beginning with nothing held, which is
    // what makes two runs comparable.
    HeadlessWorld world;
    Input::System().PlayScript(script);
    if (!recordTo.empty()) {
        Input::System().StartRecording(recordTo);
    }
    std::vector<std::string> frameStates;
    for (int i = 0; i < frames; ++i) {
        world.Step();
        // Taken after the step, so element i holds the input as it stands after i + 1 steps.
        frameStates.push_back(Snapshot());
    }
    return frameStates;
}

constexpr const char* kRide =
    "0.1 key W down\n"
    "0.2 key D down\n"
    "0.25 key Space down\n"
    "0.3 key Space up\n"
    "0.4 axis Steer -0.95\n"
    "0.5 touch 1 100 200 down\n"
    "0.55 touch 1 120 210 move\n"
    "0.6 tilt 0.3 0.1 -0.95\n"
    "0.7 touch 1 120 210 up\n"
    "0.8 key D up\n"
    "0.9 key W up\n"
    "0.9 axis Steer 0\n";

TEST(InputScriptReplay, TwoHeadlessRunsOfOneScriptSeeTheSameInput) {
    auto script = InputScript::Parse(kRide).script;
    ASSERT_TRUE(script);
    auto first = RunScript(*script, 70);
    auto second = RunScript(*script, 70);
    EXPECT_EQ(first, second);

    // The script really drove the run: W is held from the frame at 0.1 s.
    EXPECT_THAT(first[4], testing::StartsWith("false"));
    EXPECT_THAT(first[5], testing::StartsWith("true"));
    EXPECT_THAT(first[30], testing::HasSubstr(" 1 ")) << "one touch at 0.5 s";
    EXPECT_THAT(first[25], testing::HasSubstr("-0.950000")) << "scripted steering";
}

TEST(InputScriptReplay, ARecordingReplaysTheSameFrames) {
    TempFolder folder;
    const std::string recording = (folder / "ride.txt").string();
    std::vector<std::string> original;
    {
        // The block ends this world before the replay builds its own, so the two do not share any
        // held keys.
        HeadlessWorld world;
        InputSystem& input = Input::System();
        ASSERT_TRUE(input.StartRecording(recording));
        // Kept across frames because InjectGamepad takes the whole pad state: the button and LeftX
        // set at frame 10 are sent again with the trigger from frame 14 on.
        GamepadState pad;
        for (int frame = 0; frame < 60; ++frame) {
            if (frame == 3) {
                input.Inject(KeyEvent{KeyCode::W, true});
            }
            if (frame == 10) {
                pad.buttons[5] = true;
                pad.SetAxis(GamepadAxis::LeftX, 0.3f + 0.01f * static_cast<float>(frame));
                input.InjectGamepad(pad);
            }
            if (frame == 12) {
                // Down and up fall into the same frame, so the recording has to keep their order
                // as well as their time.
                input.Inject(TouchEvent{4, Vector2(5.5f, 6.25f), TouchAction::Down});
                input.Inject(TouchEvent{4, Vector2(5.5f, 6.25f), TouchAction::Up});
            }
            if (frame >= 14 && frame < 18) {
                // A captured cursor: it moves without changing place on the last frames.
                input.HandleEvent(MouseMotion(frame < 16 ? 100 + frame : 115, 200, 7, -3));
                input.InjectScroll(Vector2(0.0f, 0.5f));
                pad.SetAxis(GamepadAxis::RightTrigger, 0.1f * static_cast<float>(frame - 13));
                input.InjectGamepad(pad);
            }
            if (frame == 20) {
                // An empty state lets go of the button, the stick and the trigger at once.
                pad = GamepadState{};
                input.InjectGamepad(pad);
                input.Inject(KeyEvent{KeyCode::W, false});
            }
            world.Step();
            original.push_back(Snapshot());
        }
        // The recording is closed before Load reads it back below.
        input.StopRecording();
    }
    auto replay = InputScript::Load(recording);
    ASSERT_TRUE(replay.script) << replay.errors.front().message;
    // The frames must match exactly, so each recorded event has to land in the very frame it came
    // from, not one beside it.
    EXPECT_EQ(RunScript(*replay.script, 60), original);
}

TEST(InputScriptReplay, ClicksGoToTheInterfaceOrAreReported) {
    HeadlessWorld world;
    InputSystem& input = Input::System();
    input.PlayScript(*InputScript::Parse("0 click Canvas/Play\n0.1 click Canvas/Missing\n").script);
    world.Step();
    // The click at time 0 falls due before a handler is set. It is reported and dropped, not kept
    // for later: the list below has "Canvas/Play" once, from the injected click.
    EXPECT_TRUE(world.log().Contains(LogLevel::Error, "no interface is listening"));

    std::vector<std::string> clicked;
    input.SetClickHandler([&](const std::string& path) {
        clicked.push_back(path);
        // The return value tells the input system whether the path was found; false for
        // "Canvas/Missing" leads to the warning checked below.
        return path == "Canvas/Play";
    });
    input.Inject(ClickEvent{"Canvas/Play"});
    // Ten steps are enough to reach the second click at 0.1 s, after which the script has nothing
    // left to play.
    world.Step(10);
    EXPECT_THAT(clicked, testing::ElementsAre("Canvas/Play", "Canvas/Missing"));
    EXPECT_TRUE(world.log().Contains(LogLevel::Warning, "Canvas/Missing"));
    EXPECT_TRUE(input.scriptFinished());
}

}  // namespace
