/*
 * Reads and writes the text form of timed input events: a time in seconds, a kind, then the fields
 * of that kind. Load() checks and reads the file and hands its text to Parse(), which splits each
 * line into words and lets ParseEvent() pick the parser for the kind. A line yields either an
 * event or an error message, and a single error rejects the whole script. The events are held in
 * time order, which Add() relies on and preserves. FormatInputEvent() is the way back, so its word
 * order has to match what the parsers expect.
 */
#include "engine/input/InputScript.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <type_traits>

namespace engine {

namespace {

// The words are views into `line` and live no longer than its text. Runs of separators produce no
// empty words, and '\r' counts as a separator so that files with Windows line ends read the same.
std::vector<std::string_view> SplitWords(std::string_view line) {
    std::vector<std::string_view> words;
    size_t position = 0;
    while (position < line.size()) {
        size_t start = line.find_first_not_of(" \t\r", position);
        if (start == std::string_view::npos) {
            break;
        }
        size_t end = line.find_first_of(" \t\r", start);
        if (end == std::string_view::npos) {
            end = line.size();
        }
        words.push_back(line.substr(start, end - start));
        position = end;
    }
    return words;
}

// Numbers are finite: "nan" or "inf" would stop time or fling the player.
template <typename Number>
std::optional<Number> ParseNumber(std::string_view word) {
    Number value{};
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The number must fill the whole word: for "12abc" from_chars succeeds but stops at the 'a',
    // so the word is refused. A leading '+' is refused as well, and the decimal point is '.' in
    // every locale.
    if (error != std::errc() || end != word.data() + word.size()) {
        return std::nullopt;
    }
    if constexpr (std::is_floating_point_v<Number>) {
        if (!std::isfinite(value)) {
            return std::nullopt;
        }
    }
    return value;
}

// A word of the file as it may be shown on a terminal: printable ASCII only, other bytes as
// \xNN, and cut short, so that a binary file is not echoed back at the player.
std::string Printable(std::string_view word) {
    // Counts bytes of the word, not characters shown: 40 unprintable bytes come out as 160
    // characters, plus the dots if the word goes on.
    constexpr size_t kMaxShown = 40;
    std::string shown;
    for (size_t i = 0; i < word.size() && i < kMaxShown; ++i) {
        const unsigned char byte = static_cast<unsigned char>(word[i]);
        if (byte >= 0x20 && byte < 0x7f) {
            shown += static_cast<char>(byte);
        } else {
            shown += fmt::format("\\x{:02x}", byte);
        }
    }
    if (word.size() > kMaxShown) {
        shown += "...";
    }
    return shown;
}

// Either an event or the reason the line is not one.
struct LineResult {
    // Parse() decides by this field alone; `error` has a meaning only when it is empty.
    std::optional<InputEvent> event;
    std::string error;
};

LineResult Fail(std::string message) {
    return {std::nullopt, std::move(message)};
}

// Joins the words from `first` up to but not including `last`. The original spacing is lost: a tab
// or several spaces between two words become one space.
std::string Join(const std::vector<std::string_view>& words, size_t first, size_t last) {
    std::string joined;
    for (size_t i = first; i < last; ++i) {
        if (!joined.empty()) {
            joined += ' ';
        }
        joined += words[i];
    }
    return joined;
}

LineResult ParseKey(const std::vector<std::string_view>& words) {
    // The count includes the time and the kind, here and in the other parsers, so an event's own
    // fields start at words[2].
    if (words.size() != 4) {
        return Fail("expected: <seconds> key <name> down|up");
    }
    auto key = KeyCodeFromName(words[2]);
    // None is refused even if the lookup knows it by name, because it stands for no key.
    if (!key || *key == KeyCode::None) {
        return Fail(fmt::format("unknown key '{}'", Printable(words[2])));
    }
    if (words[3] != "down" && words[3] != "up") {
        return Fail(fmt::format("expected down or up, got '{}'", Printable(words[3])));
    }
    return {KeyEvent{*key, words[3] == "down"}, {}};
}

LineResult ParseAxis(const std::vector<std::string_view>& words, const InputMap& map) {
    if (words.size() < 4) {
        return Fail("expected: <seconds> axis <name> <value>");
    }
    // Axis names may contain spaces, so the last word is the value and everything between is the
    // name. "2.5 axis Mouse X 1" has five words; words 2 and 3 give "Mouse X" and the last gives
    // 1.
    std::string name = Join(words, 2, words.size() - 1);
    // A misspelled name is reported here, with its line, when the script is parsed.
    if (!map.Contains(name)) {
        return Fail(fmt::format("unknown axis '{}'", Printable(name)));
    }
    auto value = ParseNumber<float>(words.back());
    if (!value) {
        return Fail(fmt::format("bad axis value '{}'", Printable(words.back())));
    }
    return {AxisEvent{std::move(name), *value}, {}};
}

std::optional<TouchAction> ParseTouchAction(std::string_view word) {
    if (word == "down") {
        return TouchAction::Down;
    }
    if (word == "move") {
        return TouchAction::Move;
    }
    if (word == "up") {
        return TouchAction::Up;
    }
    return std::nullopt;
}

LineResult ParseTouch(const std::vector<std::string_view>& words) {
    if (words.size() != 6) {
        return Fail("expected: <seconds> touch <id> <x> <y> down|move|up");
    }
    auto id = ParseNumber<int>(words[2]);
    auto x = ParseNumber<float>(words[3]);
    auto y = ParseNumber<float>(words[4]);
    auto action = ParseTouchAction(words[5]);
    // Every field has been parsed by now, and the checks run in the order id, position, action, so
    // a line with several bad fields reports the first of these.
    if (!id || *id < 0) {
        return Fail(fmt::format("bad touch id '{}'", Printable(words[2])));
    }
    if (!x || !y) {
        return Fail("bad touch position");
    }
    if (!action) {
        return Fail(fmt::format("expected down, move or up, got '{}'", Printable(words[5])));
    }
    return {TouchEvent{*id, Vector2(*x, *y), *action}, {}};
}

LineResult ParseTilt(const std::vector<std::string_view>& words) {
    if (words.size() != 5) {
        return Fail("expected: <seconds> tilt <x> <y> <z>");
    }
    auto x = ParseNumber<float>(words[2]);
    auto y = ParseNumber<float>(words[3]);
    auto z = ParseNumber<float>(words[4]);
    if (!x || !y || !z) {
        return Fail("bad tilt vector");
    }
    return {TiltEvent{Vector3(*x, *y, *z)}, {}};
}

LineResult ParseMouse(const std::vector<std::string_view>& words) {
    // Four words place the pointer and six add an explicit movement; five are refused, as half a
    // movement has no meaning.
    if (words.size() != 4 && words.size() != 6) {
        return Fail("expected: <seconds> mouse <x> <y> [<moved x> <moved y>]");
    }
    auto x = ParseNumber<float>(words[2]);
    auto y = ParseNumber<float>(words[3]);
    if (!x || !y) {
        return Fail("bad mouse position");
    }
    // An empty movement is not the same as a movement of zero: it leaves the reader to work out
    // the distance from the positions.
    MouseEvent event{Vector2(*x, *y), std::nullopt};
    if (words.size() == 6) {
        auto movedX = ParseNumber<float>(words[4]);
        auto movedY = ParseNumber<float>(words[5]);
        if (!movedX || !movedY) {
            return Fail("bad mouse movement");
        }
        event.movement = Vector2(*movedX, *movedY);
    }
    return {event, {}};
}

LineResult ParseScroll(const std::vector<std::string_view>& words) {
    if (words.size() != 4) {
        return Fail("expected: <seconds> scroll <x> <y>");
    }
    auto x = ParseNumber<float>(words[2]);
    auto y = ParseNumber<float>(words[3]);
    if (!x || !y) {
        return Fail("bad scroll amount");
    }
    return {ScrollEvent{Vector2(*x, *y)}, {}};
}

LineResult ParseGamepad(const std::vector<std::string_view>& words) {
    if (words.size() != 4) {
        return Fail("expected: <seconds> gamepad <control> <value>");
    }
    // The direction pad has no name here. Scripts press it with key events, as buttons.
    auto axis = AnalogueGamepadAxisFromName(words[2]);
    if (!axis) {
        return Fail(
            fmt::format("unknown gamepad control '{}' (sticks and triggers: LeftX, LeftY, "
                        "RightX, RightY, LeftTrigger, RightTrigger)",
                        Printable(words[2])));
    }
    auto value = ParseNumber<float>(words[3]);
    // Out-of-range values are refused, not clamped; both −1 and 1 themselves are allowed.
    if (!value || *value < -1.0f || *value > 1.0f) {
        return Fail(fmt::format("bad gamepad value '{}' (from -1 to 1)", Printable(words[3])));
    }
    return {GamepadAxisEvent{*axis, *value}, {}};
}

LineResult ParseClick(const std::vector<std::string_view>& words) {
    if (words.size() < 3) {
        return Fail("expected: <seconds> click <object-path>");
    }
    // The rest of the line is the path, so object names with spaces need no quoting.
    return {ClickEvent{Join(words, 2, words.size())}, {}};
}

// Needs at least two words, which Parse() checks before calling. Kinds are matched exactly, in
// lower case.
LineResult ParseEvent(const std::vector<std::string_view>& words, const InputMap& map) {
    const std::string_view kind = words[1];
    if (kind == "key") {
        return ParseKey(words);
    }
    if (kind == "axis") {
        return ParseAxis(words, map);
    }
    if (kind == "touch") {
        return ParseTouch(words);
    }
    if (kind == "tilt") {
        return ParseTilt(words);
    }
    if (kind == "mouse") {
        return ParseMouse(words);
    }
    if (kind == "scroll") {
        return ParseScroll(words);
    }
    if (kind == "gamepad") {
        return ParseGamepad(words);
    }
    if (kind == "click") {
        return ParseClick(words);
    }
    return Fail(fmt::format("unknown event '{}'", Printable(kind)));
}

const char* TouchActionName(TouchAction action) {
    switch (action) {
        case TouchAction::Down:
            return "down";
        case TouchAction::Move:
            return "move";
        case TouchAction::Up:
            return "up";
    }
    // Reached only by a value that is none of the enumerators; the function must still return a
    // name.
    return "down";
}

// One overload for each alternative of InputEvent. std::visit needs them all, so a new event type
// without an overload here does not compile; it also needs a branch in ParseEvent(), which the
// compiler does not ask for.
struct EventFormatter {
    std::string operator()(const KeyEvent& e) const {
        return fmt::format("key {} {}", KeyCodeName(e.key), e.down ? "down" : "up");
    }
    std::string operator()(const AxisEvent& e) const {
        return fmt::format("axis {} {}", e.name, e.value);
    }
    std::string operator()(const TouchEvent& e) const {
        return fmt::format("touch {} {} {} {}", e.id, e.position.x, e.position.y,
                           TouchActionName(e.action));
    }
    std::string operator()(const TiltEvent& e) const {
        return fmt::format("tilt {} {} {}", e.acceleration.x, e.acceleration.y, e.acceleration.z);
    }
    std::string operator()(const MouseEvent& e) const {
        std::string line = fmt::format("mouse {} {}", e.position.x, e.position.y);
        // Written only when present, which gives the four-word or six-word form that ParseMouse()
        // tells apart.
        if (e.movement) {
            line += fmt::format(" {} {}", e.movement->x, e.movement->y);
        }
        return line;
    }
    std::string operator()(const ScrollEvent& e) const {
        return fmt::format("scroll {} {}", e.delta.x, e.delta.y);
    }
    std::string operator()(const GamepadAxisEvent& e) const {
        return fmt::format("gamepad {} {}", GamepadAxisName(e.axis), e.value);
    }
    std::string operator()(const ClickEvent& e) const {
        return fmt::format("click {}", e.objectPath);
    }
};

}  // namespace

std::string FormatInputEvent(const TimedInputEvent& timed) {
    // Shortest round-trip numbers, so that a recorded ride replays the same values.
    return fmt::format("{} {}", timed.time, std::visit(EventFormatter{}, timed.event));
}

InputScript::ParseResult InputScript::Parse(std::string_view text, const InputMap& map) {
    InputScript script;
    std::vector<InputScriptError> errors;
    int errorCount = 0;
    // Counts every bad line but stores only the first kMaxReportedErrors, so a binary file cannot
    // fill memory with messages. The count is used after the loop for one closing entry: three bad
    // lines over the limit give "and 3 more".
    auto fail = [&](int line, std::string message) {
        if (++errorCount <= kMaxReportedErrors) {
            errors.push_back({line, std::move(message)});
        }
    };
    int lineNumber = 0;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view line = text.substr(start, end - start);
        // Without a final line break this ends up one past the size, which the loop condition
        // handles.
        start = end + 1;
        ++lineNumber;
        auto words = SplitWords(line);
        // SplitWords() returns no empty words, so front() is valid. Only a '#' at the start of the
        // first word makes a comment; later in a line it is ordinary text.
        if (words.empty() || words[0].front() == '#') {
            continue;
        }
        auto time = ParseNumber<double>(words[0]);
        // Blank lines and comments were skipped above, so any other line has to begin with a time
        // of zero or more.
        if (!time || *time < 0.0) {
            fail(lineNumber, fmt::format("bad time '{}'", Printable(words[0])));
            continue;
        }
        if (words.size() < 2) {
            fail(lineNumber, "missing event after the time");
            continue;
        }
        LineResult parsed = ParseEvent(words, map);
        if (!parsed.event) {
            fail(lineNumber, parsed.error);
            continue;
        }
        // Lines may come in any time order; they are collected as written and sorted once at the
        // end.
        script.events_.push_back({*time, std::move(*parsed.event)});
    }
    if (errorCount > kMaxReportedErrors) {
        errors.push_back({lineNumber, fmt::format("and {} more lines that are not events",
                                                  errorCount - kMaxReportedErrors)});
    }
    // Events that did parse are dropped along with the bad lines, so a caller never replays part
    // of a script.
    if (!errors.empty()) {
        return {std::nullopt, std::move(errors)};
    }
    // One sort, not an insertion per line: a long script in reverse order loads as fast.
    std::stable_sort(
        script.events_.begin(), script.events_.end(),
        [](const TimedInputEvent& a, const TimedInputEvent& b) { return a.time < b.time; });
    // The sort is stable, so events with equal times keep the order of their lines, for instance a
    // key down and its release.
    return {std::move(script), {}};
}

// Errors about the file as a whole carry line number 0, while those from Parse() count from 1.
InputScript::ParseResult InputScript::Load(const std::string& path, const InputMap& map) {
    std::error_code error;
    // The error_code overload does not throw; a missing path simply yields a status that is not a
    // regular file. Directories and pipes are turned away here too, as they have no size to read
    // up to.
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (!std::filesystem::is_regular_file(status)) {
        return {std::nullopt,
                {{0, fmt::format("cannot open input script '{}': {}", path,
                                 std::filesystem::exists(status) ? "it is not a file"
                                                                 : "there is no such file")}}};
    }
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // Tested before the buffer below is allocated, so the limit also bounds the memory used.
    if (error || size > kMaxBytes) {
        return {std::nullopt,
                {{0, fmt::format("input script '{}' is larger than the limit of {} MiB", path,
                                 kMaxBytes / (1024 * 1024))}}};
    }
    // Binary mode keeps the bytes read equal to the file size. A text mode that converts line ends
    // would deliver fewer and make the read fail.
    std::ifstream file(path, std::ios::binary);
    std::string text(static_cast<size_t>(size), '\0');
    // Coming up short of `size` bytes counts as a failure, for example when the file shrank after
    // it was measured. An empty file passes and gives a script without events.
    if (!file || !file.read(text.data(), static_cast<std::streamsize>(size))) {
        return {std::nullopt, {{0, fmt::format("cannot open input script '{}'", path)}}};
    }
    return Parse(text, map);
}

void InputScript::Add(TimedInputEvent event) {
    // Keep time order while preserving the order of events at the same time.
    auto later = std::upper_bound(
        events_.begin(), events_.end(), event.time,
        [](double time, const TimedInputEvent& existing) { return time < existing.time; });
    // Goes in front of the first event that is strictly later: with times 1, 2, 2, 3 a new 2 lands
    // just before the 3. An event later than all others is appended without moving anything.
    events_.insert(later, std::move(event));
}

// Lines come out in time order, each with its line break; a script without events gives an empty
// string.
std::string InputScript::ToText() const {
    std::string text;
    for (const auto& event : events_) {
        text += FormatInputEvent(event);
        text += '\n';
    }
    return text;
}

}  // namespace engine
