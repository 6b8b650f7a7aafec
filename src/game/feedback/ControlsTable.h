#pragma once

#include "engine/input/KeyCode.h"

#include <string>
#include <vector>

namespace game {

// One control of a ride: what it does, the keys that do it and the gamepad
// control that does it.
struct ControlEntry {
    std::string action;
    std::vector<engine::KeyCode> keys;
    std::string gamepad;
    // The one-line hint names this control by its first `hintKeys` keys and
    // this word; 0 keeps it out of the hint.
    int hintKeys = 0;
    std::string hintWord;
    // The rebindable actions whose keys these are; empty for the fixed keys.
    std::vector<std::string> bindings;
};

enum class ControlColumn { Action, Keyboard, Gamepad };

// Every control of a ride in one list: the help panel shows it and the ride
// HUD's hint line is made from it, so the two never disagree. The keys the ride
// interface itself reads are defined here too.
class ControlsTable {
public:
    static constexpr engine::KeyCode kHelpKey = engine::KeyCode::F1;
    static constexpr engine::KeyCode kTelemetryKey = engine::KeyCode::F4;
    static constexpr engine::KeyCode kPauseKey = engine::KeyCode::Escape;
    // The gamepad's Start button.
    static constexpr engine::KeyCode kPauseGamepadKey = engine::KeyCode::JoystickButton7;

    static const std::vector<ControlEntry>& Entries();
    // The entry of an action, or null.
    static const ControlEntry* Find(const std::string& action);

    // The name a player reads on the keycap: "Left Shift", "Keypad 8", "=", "Esc".
    static std::string KeyLabel(engine::KeyCode key);
    // The keys that do the entry's control now: its listed keys the player still has bound,
    // then the keys he bound to its actions himself (the listed keys without a world).
    static std::vector<engine::KeyCode> CurrentKeys(const ControlEntry& entry);
    // The entry's current keys joined by " / ".
    static std::string KeysText(const ControlEntry& entry);
    // "W throttle  A/D steer  ...": the hinted controls in table order, with the current keys.
    static std::string HintLine();
    // One line per control under a heading, for a panel that shows the
    // columns side by side.
    static std::string ColumnText(ControlColumn column);
};

}  // namespace game
