#include "game/feedback/ControlsTable.h"

#include "game/control/CarControllerInput.h"
#include "game/control/touch/MobileControls.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

namespace {

using engine::KeyCode;

ControlEntry Plain(std::string action, std::vector<KeyCode> keys, std::string gamepad) {
    return {std::move(action), std::move(keys), std::move(gamepad), 0, {}};
}

ControlEntry Hinted(std::string action, std::vector<KeyCode> keys, std::string gamepad,
                    int hintKeys, std::string hintWord) {
    return {std::move(action), std::move(keys), std::move(gamepad), hintKeys, std::move(hintWord)};
}

std::vector<ControlEntry> MakeEntries() {
    return {
        Hinted("throttle", {KeyCode::W, KeyCode::UpArrow}, "right trigger", 1, "throttle"),
        Hinted("steer", {KeyCode::A, KeyCode::D, KeyCode::LeftArrow, KeyCode::RightArrow},
               "left stick", 2, "steer"),
        Hinted("brake, reverse", {KeyCode::S, KeyCode::DownArrow}, "left trigger", 1, "brake"),
        Hinted("wheelie (hold, motorcycle)", {KeyCode::X}, "B (east)", 1, "wheelie"),
        Plain("hand brake", {KeyCode::Space}, "A (south)"),
        Plain("boost", {KeyCode::LeftAlt}, "left stick press"),
        Plain("pitch in the air", {KeyCode::Keypad8, KeyCode::Keypad2}, "right stick up / down"),
        Plain("gear up / down (manual)", {KeyCode::LeftShift, KeyCode::RightShift},
              "right / left shoulder"),
        Hinted("next camera view", {KeyCode::C}, "right stick press", 1, "view"),
        Hinted("reset the vehicle", {KeyCode::R}, "Back", 1, "reset"),
        Plain("restore the vehicle", {KeyCode::F2}, "—"),
        Plain("headlights on / off", {KeyCode::H}, "Y (north)"),
        Plain("turn signal left / right (again: off)", {KeyCode::Q, KeyCode::E},
              "pad left / right"),
        Plain("hazard lights on / off", {KeyCode::Z}, "pad down"),
        Plain("couple or uncouple a trailer", {KeyCode::T}, "pad up"),
        Plain("leave the vehicle", {KeyCode::F}, "X (west)"),
        Plain("push the front down (motorcycle)", {KeyCode::N}, "—"),
        Plain("next car of the scene", {CarControllerInput::kNextCarKey}, "—"),
        Plain("restart the scene", {KeyCode::F3}, "—"),
        Plain("game speed up / down", {KeyCode::Equals, KeyCode::Minus}, "—"),
        Hinted("pause", {ControlsTable::kPauseKey}, "Start", 1, "pause"),
        Hinted("this help", {ControlsTable::kHelpKey}, "—", 1, "help"),
        Plain("telemetry graphs", {ControlsTable::kTelemetryKey}, "—"),
        Plain("next touch steering scheme (--mobile)", {MobileControls::kNextSchemeKey}, "—"),
        // On foot (the mouse looks; C changes the view there too).
        Plain("on foot: walk", {KeyCode::W, KeyCode::A, KeyCode::S, KeyCode::D}, "left stick"),
        Plain("on foot: jump, climb at a ledge", {KeyCode::Space}, "A (south)"),
        Plain("on foot: sprint (hold) / walk or run", {KeyCode::LeftShift, KeyCode::R},
              "left stick press / —"),
        Plain("on foot: crouch / roll", {KeyCode::LeftControl, KeyCode::Q}, "—"),
    };
}

std::string JoinKeys(const ControlEntry& entry, size_t count, const char* separator) {
    std::string joined;
    for (size_t i = 0; i < std::min(count, entry.keys.size()); ++i) {
        if (i > 0) {
            joined += separator;
        }
        joined += ControlsTable::KeyLabel(entry.keys[i]);
    }
    return joined;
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

const std::vector<ControlEntry>& ControlsTable::Entries() {
    static const std::vector<ControlEntry> entries = MakeEntries();
    return entries;
}

const ControlEntry* ControlsTable::Find(const std::string& action) {
    const std::vector<ControlEntry>& entries = Entries();
    auto found = std::find_if(entries.begin(), entries.end(), [&action](const ControlEntry& entry) {
        return entry.action == action;
    });
    return found == entries.end() ? nullptr : &*found;
}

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
    if (name.starts_with(kKeypad)) {
        return fmt::format("{} {}", kKeypad, name.substr(kKeypad.size()));
    }
    return std::string(name);
}

std::string ControlsTable::KeysText(const ControlEntry& entry) {
    return JoinKeys(entry, entry.keys.size(), " / ");
}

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

std::string ControlsTable::ColumnText(ControlColumn column) {
    std::string text = Heading(column);
    for (const ControlEntry& entry : Entries()) {
        text += '\n';
        text += ColumnOf(entry, column);
    }
    return text;
}

}  // namespace game
