/*
 * Holds the list of controls and turns it into help text: three columns and a one-line hint. Each
 * entry pairs a label with its usual keys, a fixed gamepad text and, if it can be rebound, the
 * input actions behind it. For text, JoinKeys asks CurrentKeys which keys apply now and KeyLabel
 * how to write them, so the keyboard column and the hint follow the player's bindings while the
 * gamepad column does not. The list is built once and then only read.
 */
#include "game/feedback/ControlsTable.h"

#include "game/control/CarControllerInput.h"
#include "game/control/touch/MobileControls.h"

#include "engine/core/Runtime.h"
#include "engine/input/ControlLayout.h"
#include "engine/input/InputSystem.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

namespace {

using engine::KeyCode;

// Zero hint keys keep the entry out of HintLine, and empty bindings make CurrentKeys return the
// listed keys unchanged.
ControlEntry Plain(std::string action, std::vector<KeyCode> keys, std::string gamepad) {
    return {std::move(action), std::move(keys), std::move(gamepad), 0, {}, {}};
}

// hintKeys counts from the front of the key list, so the keys meant for the hint must come first:
// steer lists A and D before the arrows and asks for 2.
ControlEntry Hinted(std::string action, std::vector<KeyCode> keys, std::string gamepad,
                    int hintKeys, std::string hintWord) {
    return {std::move(action), std::move(keys),     std::move(gamepad),
            hintKeys,          std::move(hintWord), {}};
}

// `entry` done by the rebindable `actions`.
ControlEntry Bound(ControlEntry entry, std::vector<std::string> actions) {
    // Works on its own copy, so it can wrap a Plain or Hinted entry directly in the list below.
    entry.bindings = std::move(actions);
    return entry;
}

// The order here is the order of the rows and of the hint line. Labels double as lookup keys for
// Find, so rewording one breaks callers that search for the old text. The names given to Bound
// must match the input map's actions, or the row finds no keys and shows a dash. The same key may
// stand in several rows, as R does for the vehicle reset and on foot.
std::vector<ControlEntry> MakeEntries() {
    return {
        Bound(Hinted("throttle", {KeyCode::W, KeyCode::UpArrow}, "right trigger", 1, "throttle"),
              {"Throttle"}),
        Bound(Hinted("steer", {KeyCode::A, KeyCode::D, KeyCode::LeftArrow, KeyCode::RightArrow},
                     "left stick", 2, "steer"),
              {"SteerLeft", "SteerRight"}),
        Bound(
            Hinted("brake, reverse", {KeyCode::S, KeyCode::DownArrow}, "left trigger", 1, "brake"),
            {"Brake"}),
        Bound(Hinted("wheelie (hold, motorcycle)", {KeyCode::X}, "B (east)", 1, "wheelie"),
              {"Wheelie"}),
        Bound(Plain("hand brake", {KeyCode::Space}, "A (south)"), {"HandBrake"}),
        Bound(Plain("boost", {KeyCode::LeftAlt}, "left stick press"), {"Boost"}),
        Bound(Plain("pitch in the air", {KeyCode::Keypad8, KeyCode::Keypad2},
                    "right stick up / down"),
              {"LeanForward", "LeanBack"}),
        Bound(Plain("gear up / down (manual)", {KeyCode::LeftShift, KeyCode::RightShift},
                    "right / left shoulder"),
              {"NextGear", "PrevGear"}),
        Bound(Hinted("next camera view", {KeyCode::C}, "right stick press", 1, "view"),
              {"ChangeView"}),
        Bound(Hinted("reset the vehicle", {KeyCode::R}, "Back", 1, "reset"), {"ResetVehicle"}),
        Bound(Plain("restore the vehicle", {KeyCode::F2}, "—"), {"RestoreVehicle"}),
        Bound(Plain("headlights on / off", {KeyCode::H}, "Y (north)"), {"Lights"}),
        Bound(Plain("turn signal left / right (again: off)", {KeyCode::Q, KeyCode::E},
                    "pad left / right"),
              {"LeftSignal", "RightSignal"}),
        Bound(Plain("hazard lights on / off", {KeyCode::Z}, "pad down"), {"Hazard"}),
        Bound(Plain("couple or uncouple a trailer", {KeyCode::T}, "pad up"), {"ConnectTrailer"}),
        Bound(Plain("leave the vehicle", {KeyCode::F}, "X (west)"), {"EnterExit"}),
        Plain("push the front down (motorcycle)", {KeyCode::N}, "—"),
        Plain("horn (hold, motorcycle)", {KeyCode::G}, "—"),
        Plain("rev cut (hold; twice quickly: backfire)", {KeyCode::B}, "—"),
        Plain("visor up / down (motorcycle)", {KeyCode::V}, "—"),
        Plain("stand on the pegs / sit (motorcycle)", {KeyCode::U}, "—"),
        Plain("manoeuvres (motorcycle)", {KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3}, "—"),
        Plain("body sway more / less (motorcycle)", {KeyCode::P, KeyCode::M}, "—"),
        Plain("next car of the scene", {CarControllerInput::kNextCarKey}, "—"),
        Plain("restart the scene", {KeyCode::F3}, "—"),
        Plain("game speed up / down", {KeyCode::Equals, KeyCode::Minus}, "—"),
        Hinted("pause", {ControlsTable::kPauseKey}, "Start", 1, "pause"),
        Hinted("this help", {ControlsTable::kHelpKey}, "—", 1, "help"),
        Plain("telemetry graphs", {ControlsTable::kTelemetryKey}, "—"),
        Plain("next touch steering scheme (--mobile)", {MobileControls::kNextSchemeKey}, "—"),
        // On foot (the mouse looks; C changes the view there too).
        Bound(
            Plain("on foot: walk", {KeyCode::W, KeyCode::A, KeyCode::S, KeyCode::D}, "left stick"),
            {"MoveForward", "MoveLeft", "MoveBack", "MoveRight"}),
        Bound(Plain("on foot: jump, climb at a ledge", {KeyCode::Space}, "A (south)"), {"Jump"}),
        Plain("on foot: sprint (hold) / walk or run", {KeyCode::LeftShift, KeyCode::R},
              "left stick press / —"),
        Plain("on foot: crouch / roll", {KeyCode::LeftControl, KeyCode::Q}, "—"),
        Plain("on foot: reactions", {KeyCode::Alpha1, KeyCode::Alpha2}, "—"),
        // Riding and on foot alike (the helmet only out of gear).
        Plain("helmet off / on", {KeyCode::Y}, "—"),
        Plain("glasses (the visor with the helmet on)", {KeyCode::O}, "—"),
    };
}

// Writes at most count of the entry's current keys. With the usual bindings, steer with 2 and "/"
// gives "A/D". There may be fewer keys than asked for once the player has cleared some, hence the
// min; with none left a dash fills the place, so a row is never blank.
std::string JoinKeys(const ControlEntry& entry, size_t count, const char* separator) {
    const std::vector<KeyCode> keys = ControlsTable::CurrentKeys(entry);
    std::string joined;
    for (size_t i = 0; i < std::min(count, keys.size()); ++i) {
        if (i > 0) {
            joined += separator;
        }
        joined += ControlsTable::KeyLabel(keys[i]);
    }
    return joined.empty() ? "—" : joined;
}

bool Contains(const std::vector<KeyCode>& keys, KeyCode key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// Keys come grouped by action, with those of SteerLeft before those of SteerRight. A key bound to
// two of the actions appears twice.
std::vector<KeyCode> KeyboardKeysOf(const engine::InputMap& map,
                                    const std::vector<std::string>& actions) {
    std::vector<KeyCode> keys;
    for (const std::string& action : actions) {
        for (KeyCode key :
             engine::ControlLayout::BoundKeys(map, action, engine::ControlDevice::Keyboard)) {
            keys.push_back(key);
        }
    }
    return keys;
}

std::string ColumnOf(const ControlEntry& entry, ControlColumn column) {
    switch (column) {
        case ControlColumn::Action:
            return entry.action;
        case ControlColumn::Keyboard:
            return ControlsTable::KeysText(entry);
        case ControlColumn::Gamepad:
            return entry.gamepad;
    }
    // Reached only by a value outside the enumerators. Leaving out a default case lets the
    // compiler warn when a new column is not handled.
    return {};
}

const char* Heading(ControlColumn column) {
    switch (column) {
        case ControlColumn::Action:
            return "control";
        case ControlColumn::Keyboard:
            return "keyboard";
        case ControlColumn::Gamepad:
            return "gamepad";
    }
    return "";
}

}  // namespace

// Built on the first call and kept until the program ends, so references to it and pointers from
// Find stay valid in between.
const std::vector<ControlEntry>& ControlsTable::Entries() {
    static const std::vector<ControlEntry> entries = MakeEntries();
    return entries;
}

// The label must match exactly, including case and any words in brackets. The result is null when
// no entry has it.
const ControlEntry* ControlsTable::Find(const std::string& action) {
    const std::vector<ControlEntry>& entries = Entries();
    auto found = std::find_if(entries.begin(), entries.end(), [&action](const ControlEntry& entry) {
        return entry.action == action;
    });
    return found == entries.end() ? nullptr : &*found;
}

// The switch covers keys whose enumerator name would read badly to a player; the others fall
// through to their name.
std::string ControlsTable::KeyLabel(KeyCode key) {
    switch (key) {
        case KeyCode::LeftArrow:
            return "Left";
        case KeyCode::RightArrow:
            return "Right";
        case KeyCode::UpArrow:
            return "Up";
        case KeyCode::DownArrow:
            return "Down";
        case KeyCode::LeftShift:
            return "Left Shift";
        case KeyCode::RightShift:
            return "Right Shift";
        case KeyCode::LeftAlt:
            return "Left Alt";
        case KeyCode::RightAlt:
            return "Right Alt";
        case KeyCode::LeftControl:
            return "Left Ctrl";
        case KeyCode::RightControl:
            return "Right Ctrl";
        case KeyCode::Equals:
            return "=";
        case KeyCode::Minus:
            return "-";
        case KeyCode::Escape:
            return "Esc";
        default:
            break;
    }
    const std::string_view name = engine::KeyCodeName(key);
    constexpr std::string_view kKeypad = "Keypad";
    // Splits the keypad names: "Keypad8" becomes "Keypad 8".
    if (name.starts_with(kKeypad)) {
        return fmt::format("{} {}", kKeypad, name.substr(kKeypad.size()));
    }
    return std::string(name);
}

// Gives the keyboard keys that work the entry now, in the table's order, with the player's own
// additions last. A fixed entry, or one asked for before the runtime or its input system exists,
// gets the listed keys, so the help can be written without a running game.
std::vector<KeyCode> ControlsTable::CurrentKeys(const ControlEntry& entry) {
    if (entry.bindings.empty() || !engine::Runtime::Exists()) {
        return entry.keys;
    }
    const engine::InputSystem* input = engine::Runtime::Current().FindService<engine::InputSystem>();
    if (input == nullptr) {
        return entry.keys;
    }
    // Made once, as the default map does not depend on the player's settings.
    static const engine::InputMap defaults = engine::InputMap::Default();
    const std::vector<KeyCode> bound = KeyboardKeysOf(input->inputMap(), entry.bindings);
    // Default keys of these actions, needed to tell a key the player chose from a default the
    // table leaves out.
    const std::vector<KeyCode> listedDefaults = KeyboardKeysOf(defaults, entry.bindings);
    std::vector<KeyCode> keys;
    // First pass: listed keys that are still bound, in the table's order rather than the map's
    // grouping by action.
    for (KeyCode key : entry.keys) {
        if (Contains(bound, key)) {
            keys.push_back(key);
        }
    }
    // Second pass: bound keys that are neither shown yet nor defaults. If W and Up are the
    // throttle defaults and the player swaps W for I, the first pass keeps Up and this one adds I.
    // Checking keys also stops a key bound to two of the actions from being listed twice.
    for (KeyCode key : bound) {
        if (!Contains(keys, key) && !Contains(listedDefaults, key)) {
            keys.push_back(key);
        }
    }
    return keys;
}

std::string ControlsTable::KeysText(const ControlEntry& entry) {
    return JoinKeys(entry, entry.keys.size(), " / ");
}

// With the usual bindings it begins "W throttle  A/D steer  S brake". Two spaces part the entries
// because a single one already stands between keys and word. A cleared control stays in the line
// with a dash for its key.
std::string ControlsTable::HintLine() {
    std::string line;
    for (const ControlEntry& entry : Entries()) {
        if (entry.hintKeys <= 0) {
            continue;
        }
        if (!line.empty()) {
            line += "  ";
        }
        line += JoinKeys(entry, static_cast<size_t>(entry.hintKeys), "/");
        line += ' ';
        line += entry.hintWord;
    }
    return line;
}

// The heading is followed by exactly one line per entry, in table order, so three columns set side
// by side stay level. A line break inside a label or gamepad text would shift every row after it.
std::string ControlsTable::ColumnText(ControlColumn column) {
    std::string text = Heading(column);
    for (const ControlEntry& entry : Entries()) {
        text += '\n';
        text += ColumnOf(entry, column);
    }
    return text;
}

}  // namespace game
