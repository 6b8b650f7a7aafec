/*
 * Checks that key and gamepad layouts survive being saved and loaded, and that a damaged layout is
 * taken over line by line. Each test loads layouts from a PrefsStore in a temporary folder into
 * the shared ControlBindings, then uses Presses to see which buttons the keys really trigger.
 */
#include "engine/input/ControlBindings.h"

#include "engine/core/LogCapture.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/store/PrefsStore.h"
#include "support/HeadlessWorld.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace engine;
using testing_support::HeadlessWorld;
using testing_support::TempFolder;

namespace {

constexpr const char* kPadA = "030000005e0400008e02000014010000";
constexpr const char* kPadB = "030000004c050000cc09000011010000";

// Whether holding `key` for a frame presses `button` with the loaded layouts applied.
bool Presses(KeyCode key, const std::string& button) {
    HeadlessWorld world;
    InputSystem& input = Input::System();
    // The bindings go in before the key event, and the step lets the input system take that event
    // in before the button is read.
    ControlBindings::Apply(input);
    input.Inject(KeyEvent{key, true});
    world.Step();
    return Input::GetButton(button);
}

class ControlBindingsStore : public testing::Test {
protected:
    // The layouts are shared by the whole process, so a rebinding left in place would reach the
    // next test.
    void TearDown() override {
        ControlBindings::Keyboard().ResetToDefaults();
        ControlBindings::Gamepad().ResetToDefaults();
    }
    TempFolder folder_;
};

}  // namespace

TEST_F(ControlBindingsStore, ALayoutSurvivesARestartAndEachPadKeepsItsOwn) {
    {
        PrefsStore store(folder_ / PrefsStore::kFileName);
        ControlBindings::Load(store, kPadA);
        ASSERT_TRUE(ControlBindings::Keyboard().Rebind("Wheelie", 0, KeyCode::K).accepted);
        ASSERT_TRUE(
            ControlBindings::Gamepad().Rebind("Wheelie", 0, KeyCode::JoystickButton10).accepted);
        ControlBindings::Save(store);
        // Clearing the layouts in memory means the bindings found later can only come from the
        // file.
        ControlBindings::Keyboard().ResetToDefaults();
    }
    PrefsStore reopened(folder_ / PrefsStore::kFileName);
    ControlBindings::Load(reopened, kPadA);
    EXPECT_TRUE(Presses(KeyCode::K, "Wheelie"));
    EXPECT_FALSE(Presses(KeyCode::X, "Wheelie"));
    EXPECT_TRUE(Presses(KeyCode::JoystickButton10, "Wheelie"));
    EXPECT_FALSE(Presses(KeyCode::JoystickButton1, "Wheelie"));

    // Another pad model has a layout of its own; the keyboard's stays.
    ControlBindings::Load(reopened, kPadB);
    EXPECT_TRUE(Presses(KeyCode::K, "Wheelie"));
    // Loading for the second pad must put back the default button, not keep the first pad's.
    EXPECT_TRUE(Presses(KeyCode::JoystickButton1, "Wheelie"));
    EXPECT_FALSE(Presses(KeyCode::JoystickButton10, "Wheelie"));
    // Loading alone must not write a layout for the pad.
    EXPECT_FALSE(reopened.HasKey(ControlBindings::GamepadKey(kPadB)));
}

TEST_F(ControlBindingsStore, ADamagedStoredLayoutKeepsItsSoundActionsAndLogsTheRest) {
    PrefsStore store(folder_ / PrefsStore::kFileName);
    store.SetString(ControlBindings::kKeyboardKey,
                    "Wheelie=K\nJump=\x01\x02garbage\nHandBrake=K\nTeleport=P\n");
    LogCapture log;
    ControlBindings::Load(store, "");
    EXPECT_TRUE(Presses(KeyCode::K, "Wheelie"));
    EXPECT_TRUE(Presses(KeyCode::Space, "Jump"));
    EXPECT_TRUE(Presses(KeyCode::Space, "HandBrake"));
    EXPECT_FALSE(Presses(KeyCode::K, "HandBrake"));
    // One warning each for the unreadable Jump key, for HandBrake asking for the K that Wheelie
    // already has, and for Teleport.
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
}
