/*
 * Drives the controls screen with injected key events and checks what reaches the player: the live
 * bindings, the stored layout, and the texts of the hint and the help. The fixture opens a
 * preferences store in a temporary folder, hangs a ControlsScreen on a PauseMenu and steps the
 * world once before a test starts. Tap works the screen, while Presses asks the input system
 * whether a key now triggers a named button. The key bindings are shared through static accessors,
 * so TearDown puts them back to their defaults.
 */
#include "game/feedback/ControlsScreen.h"
#include "game/feedback/ControlsTable.h"
#include "game/feedback/PauseMenu.h"
#include "game/feedback/RideHud.h"

#include "engine/core/GameObject.h"
#include "engine/input/ControlBindings.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "support/HeadlessWorld.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace feedback_tests {
namespace {

using engine::ControlBindings;
using engine::KeyCode;
using game::ControlsScreen;

// A world with its own store and a controls screen over a pause menu.
class ControlsScreenWorld : public testing::Test {
protected:
    void SetUp() override {
        // The store is opened before the screen exists, so a layout stored by a test lands in the
        // temporary folder.
        engine::Prefs::Open(folder_ / engine::PrefsStore::kFileName);
        engine::GameObject* root = engine::GameObject::Create("Menu");
        menu_ = root->AddComponent<game::PauseMenu>();
        menu_->Panel = engine::GameObject::Create("PausePanel");
        screen_ = root->AddComponent<ControlsScreen>();
        screen_->Panel = engine::GameObject::Create("ControlsPanel");
        screen_->KeyboardText = engine::GameObject::Create("Keys")->AddComponent<engine::Text>();
        screen_->MessageText = engine::GameObject::Create("Message")->AddComponent<engine::Text>();
        menu_->Controls = screen_;
        world_.Step();
    }
    void TearDown() override {
        // The layouts are reached through static functions and outlive the fixture; without the
        // reset a rebound key would carry over into the next test in the process.
        ControlBindings::Keyboard().ResetToDefaults();
        ControlBindings::Gamepad().ResetToDefaults();
        engine::Prefs::Close();
    }

    // The press and the release each get their own step, so two taps of the same key arrive as two
    // separate presses.
    void Tap(KeyCode key) {
        engine::Input::System().Inject(engine::KeyEvent{key, true});
        world_.Step();
        engine::Input::System().Inject(engine::KeyEvent{key, false});
        world_.Step();
    }
    void SelectAction(const std::string& name) {
        // Moves the selection down one action at a time, reading the name at the selected index of
        // the layout. The limit of 40 steps ends the search for a name that is not there, and the
        // assertion below then reports it.
        for (int step = 0;
             step < 40 &&
             engine::ControlLayout::Actions()[static_cast<size_t>(screen_->selected())].name !=
                 name;
             ++step) {
            Tap(KeyCode::DownArrow);
        }
        ASSERT_EQ(engine::ControlLayout::Actions()[static_cast<size_t>(screen_->selected())].name,
                  name);
    }
    bool Presses(KeyCode key, const std::string& button) {
        engine::Input::System().Inject(engine::KeyEvent{key, true});
        world_.Step();
        // The button is read between press and release, while the key is down. The release follows
        // before returning, so a later call does not find this key still held.
        bool held = engine::Input::GetButton(button);
        engine::Input::System().Inject(engine::KeyEvent{key, false});
        world_.Step();
        return held;
    }

    // Members are destroyed in reverse order, so the folder is declared first and outlasts the
    // world. TearDown has closed the store by then.
    testing_support::TempFolder folder_;
    testing_support::HeadlessWorld world_;
    game::PauseMenu* menu_ = nullptr;
    ControlsScreen* screen_ = nullptr;
};

TEST_F(ControlsScreenWorld, RebindsTheWheelieRefusesAKeyInUseAndStoresTheLayout) {
    menu_->Pause();
    screen_->Open();
    SelectAction("Wheelie");
    Tap(ControlsScreen::kRebindKey);
    EXPECT_TRUE(screen_->IsWaiting());
    Tap(KeyCode::K);
    EXPECT_FALSE(screen_->IsWaiting());
    EXPECT_EQ(screen_->message(), "Wheelie: K");

    Tap(ControlsScreen::kRebindKey);
    // Space belongs to the hand brake, so the screen must refuse it and name the owner. That the
    // earlier K binding survives the refusal shows further down, when K still triggers the
    // wheelie.
    Tap(KeyCode::Space);
    EXPECT_EQ(screen_->message(), "Refused: Space is already bound to Hand brake");
    EXPECT_EQ(screen_->MessageText->text, screen_->message());

    // Esc while waiting only cancels; the next Esc leaves the screen but not the pause.
    Tap(ControlsScreen::kRebindKey);
    Tap(KeyCode::Escape);
    EXPECT_TRUE(screen_->IsOpen());
    EXPECT_EQ(screen_->message(), "Cancelled");
    Tap(KeyCode::Escape);
    EXPECT_FALSE(screen_->IsOpen());
    EXPECT_TRUE(menu_->IsPaused());
    menu_->Resume();

    EXPECT_TRUE(Presses(KeyCode::K, "Wheelie"));
    // Rebinding replaces the old key rather than adding a second one, so X no longer works.
    EXPECT_FALSE(Presses(KeyCode::X, "Wheelie"));
    EXPECT_TRUE(Presses(KeyCode::Space, "HandBrake"));
    const std::string stored = engine::Prefs::Store().GetString(ControlBindings::kKeyboardKey);
    // The stored entry lists both key slots of the action: K in the first and None in the empty
    // second.
    EXPECT_NE(stored.find("Wheelie=K,None"), std::string::npos) << stored;
}

TEST_F(ControlsScreenWorld, ClearsAnActionAndResetsEverything) {
    screen_->Open();
    SelectAction("Throttle");
    Tap(ControlsScreen::kClearKey);
    // Throttle has two default keys, and clearing must take away both.
    EXPECT_FALSE(Presses(KeyCode::UpArrow, "Acceleration"));
    EXPECT_FALSE(Presses(KeyCode::W, "Acceleration"));
    // The newline before the dash ties it to the start of a row, so a dash inside a row does not
    // match.
    EXPECT_NE(screen_->KeyboardText->text.find("\n—"), std::string::npos);
    Tap(ControlsScreen::kResetKey);
    EXPECT_TRUE(ControlBindings::Keyboard().IsDefault());
    EXPECT_TRUE(Presses(KeyCode::W, "Acceleration"));
}

TEST_F(ControlsScreenWorld, TheHintAndTheHelpShowThePlayersKeys) {
    const std::string defaultHint = game::ControlsTable::HintLine();
    ASSERT_NE(defaultHint.find("X wheelie"), std::string::npos);
    auto* hud = engine::GameObject::Create("Hud")->AddComponent<game::RideHud>();
    hud->HintText = engine::GameObject::Create("Hint")->AddComponent<engine::Text>();
    hud->HelpKeysText = engine::GameObject::Create("Help")->AddComponent<engine::Text>();
    world_.Step();
    EXPECT_EQ(hud->HintText->text, defaultHint);

    // Slot 0 of the wheelie goes from X to K. For the throttle slot 1 is replaced and slot 0
    // stays, which gives "Up / I" below.
    ASSERT_TRUE(ControlBindings::Keyboard().Rebind("Wheelie", 0, KeyCode::K).accepted);
    ASSERT_TRUE(ControlBindings::Keyboard().Rebind("Throttle", 1, KeyCode::I).accepted);
    // Rebind changes the layout; Apply hands it to the input system, and the step after it lets
    // the HUD rewrite its texts.
    ControlBindings::Apply(engine::Input::System());
    world_.Step();
    EXPECT_NE(hud->HintText->text.find("K wheelie"), std::string::npos) << hud->HintText->text;
    EXPECT_NE(hud->HintText->text.find("Up throttle"), std::string::npos) << hud->HintText->text;
    EXPECT_EQ(hud->HintText->text.find("X wheelie"), std::string::npos);
    // The table names its actions in its own wording, "throttle", while the layout used for
    // rebinding says "Throttle".
    const game::ControlEntry* throttle = game::ControlsTable::Find("throttle");
    ASSERT_NE(throttle, nullptr);
    EXPECT_EQ(game::ControlsTable::KeysText(*throttle), "Up / I");
    // The newlines on both sides demand that the keys fill a whole row of the help.
    EXPECT_NE(hud->HelpKeysText->text.find("\nUp / I\n"), std::string::npos);
}

}  // namespace
}  // namespace feedback_tests
