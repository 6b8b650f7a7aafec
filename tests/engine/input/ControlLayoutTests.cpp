/*
 * Checks that the keys bound to actions, held in one layout for the keyboard and one for the
 * gamepad, can be changed, stored as text and laid over an input map. A layout starts at its
 * defaults; Rebind and Clear change one slot of one action, and Apply builds a new map from a base
 * map and both layouts. Results are judged either by listing the keys of a map's entries or by
 * holding a key in a headless world and asking for the button. Parse reports damage through the
 * log, so a LogCapture has to stand before the text is read.
 */
#include "engine/core/LogCapture.h"
#include "engine/input/ControlLayout.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace engine;
using testing_support::HeadlessWorld;

namespace {

// Every key of `map` that drives the side `positive` of the key entries named `name`, sorted.
std::vector<KeyCode> KeysOf(const InputMap& map, const std::string& name, bool positive) {
    std::vector<KeyCode> keys;
    for (const InputAxisDefinition& entry : map.entries()) {
        if (entry.source != AxisSource::Keys || entry.name != name) {
            continue;
        }
        // Unset slots hold KeyCode::None and are dropped below, so an entry with one key and an
        // empty alternative gives a list of one. Keys from several entries of the same name end up
        // in one list.
        for (KeyCode key : positive ? std::vector{entry.positiveKey, entry.altPositiveKey}
                                    : std::vector{entry.negativeKey, entry.altNegativeKey}) {
            if (key != KeyCode::None) {
                keys.push_back(key);
            }
        }
    }
    // Sorting makes the lists comparable when two maps hold the same keys in different slots or
    // entries. Duplicates stay in, so a key bound twice still shows as a difference.
    std::sort(keys.begin(), keys.end());
    return keys;
}

// True while `key` is held for one frame in a world whose map is `map`.
bool ButtonHeldWith(const InputMap& map, KeyCode key, const std::string& button) {
    // A new world for each call keeps a key held in one check from leaking into the next; the key
    // pressed here is never released.
    HeadlessWorld world;
    InputSystem& input = Input::System();
    input.SetInputMap(map);
    input.Inject(KeyEvent{key, true});
    // The map is set and the key pressed before this step, and the button is read after it, so the
    // answer reflects `map` with the key down.
    world.Step();
    return Input::GetButton(button);
}

}  // namespace

TEST(ControlLayout, DefaultLayoutsRebuildTheDefaultMapsKeysExactly) {
    InputMap defaults = InputMap::Default();
    InputMap applied = ControlLayout::Apply(defaults, ControlLayout(ControlDevice::Keyboard),
                                            ControlLayout(ControlDevice::Gamepad));
    for (const InputAxisDefinition& entry : defaults.entries()) {
        for (bool positive : {true, false}) {
            EXPECT_EQ(KeysOf(applied, entry.name, positive), KeysOf(defaults, entry.name, positive))
                << entry.name << (positive ? " +" : " -");
        }
    }
    // The loop looks up names of the default map alone, so an entry that Apply added under another
    // name would go unnoticed without this count.
    EXPECT_EQ(applied.entries().size(), defaults.entries().size());
}

TEST(ControlLayout, EveryActionDrivesAnEntryOfTheDefaultMapAndTheDefaultsNeverClash) {
    for (const ControlAction& action : ControlLayout::Actions()) {
        EXPECT_TRUE(InputMap::Default().Contains(action.entry)) << action.name;
    }
    for (ControlDevice device : {ControlDevice::Keyboard, ControlDevice::Gamepad}) {
        ControlLayout layout(device);
        for (const ControlAction& action : ControlLayout::Actions()) {
            for (int slot = 0; slot < layout.SlotCount(); ++slot) {
                KeyCode key = layout.BindingsOf(action.name)[static_cast<size_t>(slot)];
                if (key != KeyCode::None) {
                    // Binding a key to the slot that already holds it must be accepted, because a
                    // slot does not clash with itself. A refusal therefore means that some other
                    // slot in the same context has the same default key.
                    EXPECT_TRUE(layout.Rebind(action.name, slot, key).accepted)
                        << action.name << " " << KeyCodeName(key);
                }
            }
        }
    }
}

// `message` is a part of the expected text, not the whole of it, and is looked for in accepted
// cases as well as refused ones.
struct RebindCase {
    ControlDevice device;
    const char* action;
    int slot;
    KeyCode key;
    bool accepted;
    const char* message;
};

class ControlRebinding : public testing::TestWithParam<RebindCase> {};

TEST_P(ControlRebinding, RefusesAKeyHeldInTheSameContextAndNamesItsAction) {
    const RebindCase& c = GetParam();
    ControlLayout layout(c.device);
    // Taken before the rebinding, so that a refused one can be shown to leave the action's whole
    // set of slots alone, not just the slot asked for.
    const ControlLayout::Bindings before = layout.BindingsOf(c.action);
    RebindResult result = layout.Rebind(c.action, c.slot, c.key);
    EXPECT_EQ(result.accepted, c.accepted) << result.message;
    EXPECT_NE(result.message.find(c.message), std::string::npos) << result.message;
    KeyCode now = layout.BindingsOf(c.action)[static_cast<size_t>(std::max(c.slot, 0))];
    if (c.accepted) {
        EXPECT_EQ(now, c.key);
    } else {
        EXPECT_EQ(layout.BindingsOf(c.action), before);
    }
}

// The keyboard cases show what counts as the same context. X belongs to Wheelie by default, yet
// Jump may take it, while F is refused to Jump and LeftShift to EnterExit. UpArrow in slot 1 of
// Throttle clashes with the action's own slot 0. Keyboard slots are 0 and 1, so slot 2 is refused;
// the gamepad has slot 0 alone, so slot 1 already is. Each device also turns down the other's
// keys.
INSTANTIATE_TEST_SUITE_P(
    Cases, ControlRebinding,
    testing::Values(
        RebindCase{ControlDevice::Keyboard, "Wheelie", 0, KeyCode::K, true, "Wheelie: K"},
        RebindCase{ControlDevice::Keyboard, "Wheelie", 0, KeyCode::Space, false,
                   "Space is already bound to Hand brake"},
        RebindCase{ControlDevice::Keyboard, "Jump", 0, KeyCode::X, true, "Jump: X"},
        RebindCase{ControlDevice::Keyboard, "Jump", 0, KeyCode::F, false,
                   "F is already bound to Get on / off"},
        RebindCase{ControlDevice::Keyboard, "EnterExit", 0, KeyCode::LeftShift, false,
                   "LeftShift is already bound to Run"},
        RebindCase{ControlDevice::Keyboard, "Throttle", 1, KeyCode::UpArrow, false,
                   "UpArrow is already bound to Throttle"},
        RebindCase{ControlDevice::Keyboard, "Wheelie", 0, KeyCode::Escape, false,
                   "Escape cannot be bound"},
        RebindCase{ControlDevice::Keyboard, "Wheelie", 0, KeyCode::JoystickButton10, false,
                   "cannot be bound"},
        RebindCase{ControlDevice::Keyboard, "Wheelie", 2, KeyCode::K, false, "no action"},
        RebindCase{ControlDevice::Keyboard, "Fly", 0, KeyCode::K, false, "no action 'Fly'"},
        RebindCase{ControlDevice::Gamepad, "Wheelie", 0, KeyCode::JoystickButton10, true,
                   "Wheelie: JoystickButton10"},
        RebindCase{ControlDevice::Gamepad, "Wheelie", 0, KeyCode::JoystickButton3, false,
                   "JoystickButton3 is already bound to Lights"},
        RebindCase{ControlDevice::Gamepad, "Wheelie", 1, KeyCode::JoystickButton10, false,
                   "no action"},
        RebindCase{ControlDevice::Gamepad, "Wheelie", 0, KeyCode::K, false, "K cannot be bound"}));

TEST(ControlLayout, ARebindingReachesTheLiveMapAndClearingAndResetWork) {
    ControlLayout keyboard(ControlDevice::Keyboard);
    const ControlLayout gamepad(ControlDevice::Gamepad);
    ASSERT_TRUE(keyboard.Rebind("Wheelie", 0, KeyCode::K).accepted);
    InputMap rebound = ControlLayout::Apply(InputMap::Default(), keyboard, gamepad);
    EXPECT_TRUE(ButtonHeldWith(rebound, KeyCode::K, "Wheelie"));
    // Rebinding replaces the key in the slot instead of adding one, so the old default X must fall
    // silent.
    EXPECT_FALSE(ButtonHeldWith(rebound, KeyCode::X, "Wheelie"));
    // The gamepad layout was not touched, so its button still works beside the changed keyboard.
    EXPECT_TRUE(ButtonHeldWith(rebound, KeyCode::JoystickButton1, "Wheelie"));

    // X is free again, so another riding action may take it.
    EXPECT_TRUE(keyboard.Rebind("Boost", 1, KeyCode::X).accepted);
    keyboard.Clear("Wheelie", 0);
    InputMap cleared = ControlLayout::Apply(InputMap::Default(), keyboard, gamepad);
    EXPECT_FALSE(ButtonHeldWith(cleared, KeyCode::K, "Wheelie"));
    // Clearing takes the keys away but leaves the entry in the map, so the name "Wheelie" can
    // still be looked up.
    EXPECT_TRUE(cleared.Contains("Wheelie"));
    EXPECT_EQ(keyboard.Describe("Wheelie"), "-");
    EXPECT_TRUE(ButtonHeldWith(cleared, KeyCode::X, "Boost"));

    EXPECT_FALSE(keyboard.IsDefault());
    // X now sits on Boost, so a reset has to undo that binding too; giving X back to Wheelie alone
    // would leave the key on both.
    keyboard.ResetToDefaults();
    EXPECT_TRUE(keyboard.IsDefault());
    EXPECT_TRUE(ButtonHeldWith(ControlLayout::Apply(InputMap::Default(), keyboard, gamepad),
                               KeyCode::X, "Wheelie"));
}

TEST(ControlLayout, AStoredLayoutReadsBackAsItWas) {
    ControlLayout keyboard(ControlDevice::Keyboard);
    ASSERT_TRUE(keyboard.Rebind("Wheelie", 0, KeyCode::K).accepted);
    ASSERT_TRUE(keyboard.Rebind("Throttle", 1, KeyCode::I).accepted);
    // A cleared action is the delicate case: one without a line in the text reads back with its
    // default keys, so the empty binding has to survive in the stored form.
    keyboard.Clear("Hazard", 0);
    LogCapture log;
    ControlLayout read = ControlLayout::Parse(ControlDevice::Keyboard, keyboard.Serialize());
    EXPECT_EQ(read.Serialize(), keyboard.Serialize());
    EXPECT_EQ(read.Describe("Throttle"), "UpArrow / I");
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

// The keys that stand in a damaged stored layout, each with the action it must leave at its
// defaults and the words of the log line about it.
struct DamageCase {
    const char* line;
    const char* action;
    const char* logged;
};

TEST(ControlLayout, ADamagedStoredLayoutFallsBackToTheDefaultsActionByAction) {
    const std::vector<DamageCase> damage = {
        {"Fly=K", nullptr, "'Fly=K' names no action"},
        {"garbage without an equals sign", nullptr, "names no action"},
        {"Jump=NoSuchKey", "Jump", "'NoSuchKey' is no key"},
        {"Boost=JoystickButton2", "Boost", "cannot be bound here"},
        {"Lights=H,G,B", "Lights", "3 keys where at most 2 fit"},
        {"Hazard=Space", "Hazard", "Space is also bound to HandBrake"},
        {"ChangeView=K", "ChangeView", "K is also bound to Wheelie"},
        {"Wheelie=J", nullptr, "names no action (or one twice)"},
    };
    // These sound lines come first and set up two of the damaged ones: Wheelie=K makes
    // ChangeView=K a clash, and Wheelie=J names an action that already has its line. Hazard=Space
    // clashes with a key that no line mentions, the hand brake's default.
    std::string text = "Wheelie=K\nThrottle=UpArrow,I\nMoveForward=W\n";
    for (const DamageCase& c : damage) {
        text += std::string(c.line) + "\n";
    }
    LogCapture log;
    ControlLayout read = ControlLayout::Parse(ControlDevice::Keyboard, text);
    const ControlLayout defaults(ControlDevice::Keyboard);
    for (const DamageCase& c : damage) {
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.logged)) << c.line;
        if (c.action != nullptr) {
            EXPECT_EQ(read.BindingsOf(c.action), defaults.BindingsOf(c.action)) << c.line;
        }
    }
    // One warning for each damaged line: eight lines, eight warnings. A higher count would mean
    // that a sound line was reported or one fault was logged twice.
    EXPECT_EQ(log.Count(LogLevel::Warning), static_cast<int>(damage.size()));
    // The sound lines are kept; what no line names keeps its defaults.
    EXPECT_EQ(read.Describe("Wheelie"), "K");
    EXPECT_EQ(read.Describe("Throttle"), "UpArrow / I");
    EXPECT_EQ(read.Describe("MoveForward"), "W");
    EXPECT_EQ(read.BindingsOf("HandBrake"), defaults.BindingsOf("HandBrake"));
}

TEST(ControlLayout, SwappedKeysAreNoClashAndAClashWithARevertedDefaultIsUndoneToo) {
    LogCapture log;
    // Wheelie and hand brake swap their keys: each stored line alone clashes, both do not.
    ControlLayout swapped =
        ControlLayout::Parse(ControlDevice::Keyboard, "HandBrake=X\nWheelie=Space\n");
    EXPECT_EQ(swapped.Describe("HandBrake"), "X");
    EXPECT_EQ(swapped.Describe("Wheelie"), "Space");
    // Silence here shows that clashes are judged after the whole text is read. A check made line
    // by line would refuse HandBrake=X while Wheelie still had X.
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);

    // The wheelie may not take the hand brake's Space, so it goes back to X; the hazard line
    // that took the then free X now clashes and goes back to Z as well.
    log.Clear();
    ControlLayout chained =
        ControlLayout::Parse(ControlDevice::Keyboard, "Wheelie=Space\nHazard=X\n");
    EXPECT_EQ(chained.Describe("Wheelie"), "X");
    EXPECT_EQ(chained.Describe("Hazard"), "Z");
    EXPECT_EQ(chained.Describe("HandBrake"), "Space");
    // One warning for each action put back. A single pass would stop after Wheelie and leave X on
    // two actions, so the clash check has to run again after a reversion.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}
