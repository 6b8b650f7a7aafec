/*
 * Checks keyboard and mouse input from raw event to named axis or button. Tests inject engine
 * events or hand SDL events to the InputSystem, then step the world, since queries answer for the
 * state taken in at the last step. The smoothing cases install a one-axis map and play a script of
 * key holds against it, while the others use the default map. The name tests compare key names,
 * key codes and SDL scancodes with one another and need no world, so a key added in one place but
 * not the others is caught.
 */
#include "engine/core/LogCapture.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SdlInputMapping.h"
#include "support/HeadlessWorld.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace engine;
using testing_support::HeadlessWorld;

namespace {

// Holds `key` (or nothing, for None) for `frames` frames of 1/60 s.
struct Hold {
    KeyCode key;
    int frames;
};

struct SmoothingCase {
    const char* description;
    // Units per second: sensitivity is the speed towards a held key's end of the axis, and gravity
    // the speed back to 0 once no key is held.
    float sensitivity;
    float gravity;
    bool snap;
    // Played in order with no gap, so the axis value at the end of one hold is where the next
    // begins.
    std::vector<Hold> holds;
    float expected;
};

class AxisSmoothing : public testing::TestWithParam<SmoothingCase> {};

TEST_P(AxisSmoothing, FollowsKeysAtSensitivityAndReturnsAtGravity) {
    const SmoothingCase& c = GetParam();
    HeadlessWorld world;
    InputSystem& input = Input::System();
    InputMap map;
    InputAxisDefinition axis;
    axis.name = "Lean";
    axis.negativeKey = KeyCode::A;
    axis.positiveKey = KeyCode::D;
    axis.sensitivity = c.sensitivity;
    axis.gravity = c.gravity;
    axis.snap = c.snap;
    map.Add(axis);
    // Replaces the default map, so only the axis defined here takes part.
    input.SetInputMap(map);

    KeyCode held = KeyCode::None;
    for (const Hold& hold : c.holds) {
        // The old key is released before the new one is pressed, and both events land in the same
        // frame, so the two keys are never held together. Repeating a key in consecutive holds
        // sends nothing and simply prolongs it.
        if (held != KeyCode::None && held != hold.key) {
            input.Inject(KeyEvent{held, false});
        }
        if (hold.key != KeyCode::None && hold.key != held) {
            input.Inject(KeyEvent{hold.key, true});
        }
        held = hold.key;
        world.Step(hold.frames);
    }
    EXPECT_NEAR(Input::GetAxis("Lean"), c.expected, 1e-4f) << c.description;
}

// Each frame moves the axis by rate / 60, so 10 frames at 3/s give 0.5. Values stop at 1, so 30
// frames also end at 1, and 4 frames of release take off 0.2. Gravity 6 over 12 frames would
// remove 1.2, but the axis halts at 0. On reversal from 1, snap drops to 0 first and two frames
// then give -0.1; without snap the same two frames only bring it down to 0.9.
INSTANTIATE_TEST_SUITE_P(
    Timings, AxisSmoothing,
    testing::Values(SmoothingCase{"press 10 frames at 3/s", 3, 3, true, {{KeyCode::D, 10}}, 0.5f},
                    SmoothingCase{"held long, stops at 1", 3, 3, true, {{KeyCode::D, 40}}, 1.0f},
                    SmoothingCase{"release 4 frames at gravity 3",
                                  3,
                                  3,
                                  true,
                                  {{KeyCode::D, 30}, {KeyCode::None, 4}},
                                  0.8f},
                    SmoothingCase{"release fully at gravity 6",
                                  3,
                                  6,
                                  true,
                                  {{KeyCode::D, 30}, {KeyCode::None, 12}},
                                  0.0f},
                    SmoothingCase{"sensitivity 1 is slow", 1, 3, true, {{KeyCode::D, 30}}, 0.5f},
                    SmoothingCase{"snap jumps to zero on reversal",
                                  3,
                                  3,
                                  true,
                                  {{KeyCode::D, 20}, {KeyCode::A, 2}},
                                  -0.1f},
                    SmoothingCase{"without snap a reversal travels back",
                                  3,
                                  3,
                                  false,
                                  {{KeyCode::D, 20}, {KeyCode::A, 2}},
                                  0.9f},
                    SmoothingCase{"negative key", 3, 3, true, {{KeyCode::A, 6}}, -0.3f}));

TEST(InputKeys, EdgesLastOneFrameAndAQuickTapStillCounts) {
    HeadlessWorld world;
    InputSystem& input = Input::System();
    input.Inject(KeyEvent{KeyCode::Space, true});
    world.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_TRUE(Input::GetButtonDown("Jump"));
    // The raw read skips smoothing and is already 1 on the first frame of the press.
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Jump"), 1.0f);
    // With no new event the down edge clears after one frame, while the held state carries on.
    world.Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetButton("Jump"));
    input.Inject(KeyEvent{KeyCode::Space, false});
    world.Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_TRUE(Input::GetButtonUp("Jump"));

    // Pressed and released between two frames: down, held and up in one frame.
    input.Inject(KeyEvent{KeyCode::F2, true});
    // Both events are taken in by the same Step. Looking only at the key's final state would lose
    // the tap, so each edge is recorded separately.
    input.Inject(KeyEvent{KeyCode::F2, false});
    world.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::F2));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::F2));
    EXPECT_TRUE(Input::GetButtonDown("RestoreCar"));
    world.Step();
    // The tap does not leave the key stuck: one frame later it reads as not held.
    EXPECT_FALSE(Input::GetKey(KeyCode::F2));
}

TEST(InputKeys, SdlKeyboardEventsUseTheEngineKeyNames) {
    HeadlessWorld world;
    struct Case {
        SDL_Scancode scancode;
        KeyCode key;
    };
    // SDL orders its digit scancodes 1 to 9 and then 0, on the main row and the keypad alike, so 0
    // needs checking apart from the other digits.
    const Case cases[] = {{SDL_SCANCODE_W, KeyCode::W},
                          {SDL_SCANCODE_0, KeyCode::Alpha0},
                          {SDL_SCANCODE_7, KeyCode::Alpha7},
                          {SDL_SCANCODE_KP_8, KeyCode::Keypad8},
                          {SDL_SCANCODE_KP_0, KeyCode::Keypad0},
                          {SDL_SCANCODE_F3, KeyCode::F3},
                          {SDL_SCANCODE_LSHIFT, KeyCode::LeftShift},
                          {SDL_SCANCODE_EQUALS, KeyCode::Equals},
                          {SDL_SCANCODE_MINUS, KeyCode::Minus},
                          {SDL_SCANCODE_RIGHT, KeyCode::RightArrow}};
    for (const Case& c : cases) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        // Only the scancode is filled in, so the mapping must go by physical key position and not
        // by the layout-dependent key symbol.
        event.key.keysym.scancode = c.scancode;
        Input::System().HandleEvent(event);
        // Press and release get a Step each, so either edge can be seen alone.
        world.Step();
        EXPECT_TRUE(Input::GetKeyDown(c.key)) << KeyCodeName(c.key);
        event.type = SDL_KEYUP;
        Input::System().HandleEvent(event);
        world.Step();
        EXPECT_TRUE(Input::GetKeyUp(c.key)) << KeyCodeName(c.key);
    }
}

TEST(InputMapNames, EveryNameTheRidingControlsReadExists) {
    HeadlessWorld world;
    const char* names[] = {"Horizontal",
                           "Vertical",
                           "Mouse X",
                           "Mouse Y",
                           "Mouse ScrollWheel",
                           "Steer",
                           "Acceleration",
                           "BrakeReverse",
                           "Pitch",
                           "NextGear",
                           "PrevGear",
                           "SwitchLights",
                           "SwitchLeftTurnLights",
                           "SwitchRightTurnLights",
                           "SwitchAlarm",
                           "ConnectTrailer",
                           "ResetCar",
                           "RestoreCar",
                           "ChangeView",
                           "HandBrake",
                           "Boost",
                           "EnterExit",
                           "DpadX",
                           "DpadY",
                           "Jump"};
    for (const char* name : names) {
        // The lookup is by exact name, so renaming an entry in the default map fails here with the
        // missing name printed.
        EXPECT_TRUE(Input::System().inputMap().Contains(name)) << name;
    }
    EXPECT_FLOAT_EQ(Input::GetAxis("NoSuchAxis"), 0.0f);
    EXPECT_FALSE(Input::GetButton("NoSuchAxis"));
    // Both reads above use the same unknown name and fall back to 0 and false, yet only the first
    // of them logs. Code that polls every frame therefore does not flood the log.
    EXPECT_EQ(world.log().Count(LogLevel::Error), 1) << "an unknown name is reported once";
}

// The names help texts and scripts are written with.
std::vector<std::string> WrittenKeyNames() {
    std::vector<std::string> names = {
        "Space",      "Return",      "Escape",       "Tab",     "Backspace", "LeftShift",
        "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt",  "UpArrow",
        "DownArrow",  "LeftArrow",   "RightArrow",   "Equals",  "Minus"};
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        // The count-and-character constructor builds a one-letter string such as "A".
        names.emplace_back(1, letter);
    }
    for (int digit = 0; digit <= 9; ++digit) {
        names.push_back("Alpha" + std::to_string(digit));
        names.push_back("Keypad" + std::to_string(digit));
    }
    for (int function = 1; function <= 12; ++function) {
        names.push_back("F" + std::to_string(function));
    }
    return names;
}

TEST(InputKeyNames, EveryWrittenNameIsAKeyTheKeyboardDelivers) {
    std::set<KeyCode> delivered;
    for (int scancode = 0; scancode < SDL_NUM_SCANCODES; ++scancode) {
        // Sweeping the full scancode range collects every key code a keyboard event can produce,
        // so the loop below can test names against it without a reverse mapping.
        delivered.insert(KeyCodeFromScancode(scancode));
    }
    for (const std::string& name : WrittenKeyNames()) {
        auto key = KeyCodeFromName(name);
        // Has to be a fatal check, because the next line dereferences the optional.
        ASSERT_TRUE(key.has_value()) << name;
        EXPECT_TRUE(delivered.contains(*key)) << name << " has no SDL key";
    }
}

TEST(InputKeyNames, RoundTripEveryName) {
    // Covers each code from 1 up to the count, so a key added to the enum must also be given a
    // name that converts back to the same key.
    for (int i = 1; i < kKeyCodeCount; ++i) {
        auto key = static_cast<KeyCode>(i);
        EXPECT_EQ(KeyCodeFromName(KeyCodeName(key)), key);
    }
    EXPECT_EQ(KeyCodeName(KeyCode::JoystickButton3), "JoystickButton3");
    // Only the sided names exist, so a plain "Shift" yields no key.
    EXPECT_FALSE(KeyCodeFromName("Shift").has_value());
}

TEST(InputMouse, PositionDeltaAndScrollFeedTheMouseAxes) {
    HeadlessWorld world;
    InputSystem& input = Input::System();
    // The height is needed to turn SDL's top-down y into one counted from the bottom: 600 - 150 =
    // 450.
    input.SetScreenSize(800, 600);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 100;
    motion.motion.y = 150;
    motion.motion.xrel = 30;
    motion.motion.yrel = -20;
    input.HandleEvent(motion);
    input.InjectScroll(Vector2(0.0f, 2.0f));
    world.Step();
    EXPECT_EQ(Input::mousePosition(), Vector2(100.0f, 450.0f)) << "y counts from the bottom";
    // Mouse movement is scaled by 0.1, so 30 pixels read as 3. The y axis is also negated, turning
    // -20 into +2, whereas scroll passes through unchanged.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 3.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), 2.0f) << "moving up is positive";
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 2.0f);
    // Movement and scroll belong to one frame only. With no new event they fall back to 0 by
    // themselves.
    world.Step();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.0f);
}

}  // namespace
