/*
 * Runs the rebinding menu directly on the shared keyboard and gamepad layouts of ControlBindings.
 * While open, each Update goes one of two ways: with waitingSlot_ at -1 it reads the menu keys,
 * otherwise it waits for a key to bind. Changes end in StoreAndApply, which saves both layouts,
 * hands them to the input system and redraws the columns. The text widgets may be missing; the
 * menu then still works and keeps its last message.
 */
#include "game/feedback/ControlsScreen.h"

#include "game/feedback/ControlsTable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/ControlBindings.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace game {

namespace {

using engine::ControlBindings;
using engine::ControlLayout;
using engine::KeyCode;

// Names the keys by hand, so a change to the kRebindKey group of constants must be repeated here.
const char* kHelpLine =
    "Up/Down choose   Return bind   Tab bind second key   Backspace clear   R reset all   Esc back";

int ActionCount() {
    return static_cast<int>(ControlLayout::Actions().size());
}

// Empty slots are skipped, so an action with only a second key shows that key without a separator,
// and one with no key at all shows a dash.
std::string KeysOf(const ControlLayout& layout, std::string_view action) {
    std::string text;
    for (int slot = 0; slot < layout.SlotCount(); ++slot) {
        KeyCode key = layout.BindingsOf(action)[static_cast<size_t>(slot)];
        if (key != KeyCode::None) {
            text += (text.empty() ? "" : " / ") + ControlsTable::KeyLabel(key);
        }
    }
    return text.empty() ? "—" : text;
}

// The key pressed down this frame, None if there is none.
KeyCode PressedKey() {
    // Starts at 1 to pass over None. If two keys go down in the same frame, the one with the lower
    // code wins.
    for (int index = 1; index < engine::kKeyCodeCount; ++index) {
        KeyCode key = static_cast<KeyCode>(index);
        if (engine::Input::GetKeyDown(key)) {
            return key;
        }
    }
    return KeyCode::None;
}

// The gamepad layout itself decides what belongs to it; whatever it does not accept is treated as
// a keyboard key.
bool IsGamepadButton(KeyCode key) {
    return ControlBindings::Gamepad().Accepts(key);
}

}  // namespace

void ControlsScreen::Open() {
    if (open_) {
        return;
    }
    open_ = true;
    // Drops a wait left from before, while selected_ stays, so the menu reopens on the action last
    // chosen.
    waitingSlot_ = -1;
    SetMessage(kHelpLine);
    if (Panel) {
        Panel->SetActive(true);
    } else {
        engine::Log::Warning("ControlsScreen on {}: no panel to show", gameObject()->name());
    }
    Show();
}

void ControlsScreen::Close() {
    if (!open_) {
        return;
    }
    open_ = false;
    waitingSlot_ = -1;
    // Remembered so that HoldsKeys stays true for the rest of this frame.
    closedFrame_ = engine::Time::frameCount();
    if (Panel) {
        Panel->SetActive(false);
    }
}

bool ControlsScreen::HoldsKeys() const {
    return open_ || closedFrame_ == engine::Time::frameCount();
}

void ControlsScreen::Update() {
    if (!open_) {
        return;
    }
    // A wait begun in ReadMenuKeys is first read on the next frame, when the Return or Tab that
    // began it no longer counts as just pressed and so cannot bind itself.
    if (IsWaiting()) {
        ReadWaitedKey();
    } else {
        ReadMenuKeys();
    }
}

void ControlsScreen::ReadMenuKeys() {
    const std::string action(ControlLayout::Actions()[static_cast<size_t>(selected_)].name);
    if (engine::Input::GetKeyDown(kBackKey)) {
        Close();
    } else if (engine::Input::GetKeyDown(KeyCode::UpArrow)) {
        Select(-1);
    } else if (engine::Input::GetKeyDown(KeyCode::DownArrow)) {
        Select(1);
    } else if (engine::Input::GetKeyDown(kRebindKey) ||
               engine::Input::GetKeyDown(kRebindSecondKey)) {
        // Return is slot 0 and Tab slot 1; if both go down together, Return wins.
        waitingSlot_ = engine::Input::GetKeyDown(kRebindKey) ? 0 : 1;
        SetMessage(fmt::format("Press the new key or gamepad button for {} (Esc cancels)",
                               ControlLayout::FindAction(action)->label));
    } else if (engine::Input::GetKeyDown(kClearKey)) {
        // Clears the keyboard slots only; the action's gamepad button stays.
        for (int slot = 0; slot < ControlLayout::kSlots; ++slot) {
            ControlBindings::Keyboard().Clear(action, slot);
        }
        SetMessage(fmt::format("{}: no key", ControlLayout::FindAction(action)->label));
        StoreAndApply();
    } else if (engine::Input::GetKeyDown(kResetKey)) {
        ControlBindings::Keyboard().ResetToDefaults();
        ControlBindings::Gamepad().ResetToDefaults();
        SetMessage("Every control is back to its default");
        StoreAndApply();
    }
}

void ControlsScreen::ReadWaitedKey() {
    KeyCode key = PressedKey();
    if (key == KeyCode::None) {
        return;
    }
    // Checked before Bind, so the back key can cancel a wait but can never be bound from this
    // screen.
    if (key == kBackKey) {
        waitingSlot_ = -1;
        SetMessage("Cancelled");
        return;
    }
    Bind(key);
}

void ControlsScreen::Bind(KeyCode key) {
    const std::string action(ControlLayout::Actions()[static_cast<size_t>(selected_)].name);
    const bool pad = IsGamepadButton(key);
    ControlLayout& layout = pad ? ControlBindings::Gamepad() : ControlBindings::Keyboard();
    // A gamepad button goes to slot 0 even when Tab began the wait. The slot must be read before
    // the next line resets it; the wait ends whether or not the key is accepted.
    const int slot = pad ? 0 : waitingSlot_;
    waitingSlot_ = -1;
    engine::RebindResult result = layout.Rebind(action, slot, key);
    SetMessage(result.accepted ? result.message : "Refused: " + result.message);
    engine::Log::Info("Controls: {}", message_);
    if (result.accepted) {
        StoreAndApply();
    }
}

void ControlsScreen::Select(int step) {
    // Adding the count keeps the remainder from going negative: with 5 actions, up from 0 gives (0
    // - 1 + 5) % 5 = 4, the last one.
    selected_ = (selected_ + step + ActionCount()) % ActionCount();
    Show();
}

void ControlsScreen::StoreAndApply() {
    ControlBindings::Save(engine::Prefs::Store());
    ControlBindings::Apply(engine::Input::System());
    // KeysOf reads the layouts afresh, so the columns must be rebuilt after each change.
    Show();
}

void ControlsScreen::Show() {
    std::string actions = "action";
    std::string keys = "keyboard";
    std::string buttons = "gamepad";
    // All three columns get one line per action in the same pass, which keeps their rows level.
    for (int index = 0; index < ActionCount(); ++index) {
        const engine::ControlAction& action = ControlLayout::Actions()[static_cast<size_t>(index)];
        actions += fmt::format("\n{} {} ({})", index == selected_ ? ">" : "  ", action.label,
                               ControlLayout::ContextName(action.context));
        keys += "\n" + KeysOf(ControlBindings::Keyboard(), action.name);
        buttons += "\n" + KeysOf(ControlBindings::Gamepad(), action.name);
    }
    if (ActionsText) {
        ActionsText->text = actions;
    }
    if (KeyboardText) {
        KeyboardText->text = keys;
    }
    if (GamepadText) {
        GamepadText->text = buttons;
    }
}

void ControlsScreen::SetMessage(std::string message) {
    // Kept even without a text widget, for message() and the log.
    message_ = std::move(message);
    if (MessageText) {
        MessageText->text = message_;
    }
}

}  // namespace game
