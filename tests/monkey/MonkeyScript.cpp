/*
 * Turns a seed into a text script of random input events. Generate walks through time in random
 * steps, and at each one an Add method appends timed lines to events_, some dated later than the
 * step itself. The lines are then sorted by time and joined into one string. Every draw comes from
 * random_, so adding or moving a draw changes the rest of the script, and a second Generate call
 * continues the sequence instead of repeating it.
 */
#include "MonkeyScript.h"

#include "engine/input/KeyCode.h"

#include <fmt/format.h>

#include <algorithm>

namespace monkey {

namespace {

// AddGamepad picks from these with a literal 6, which has to match their number.
constexpr const char* kGamepadControls[] = {"LeftX",  "LeftY",       "RightX",
                                            "RightY", "LeftTrigger", "RightTrigger"};
constexpr const char* kTouchActions[] = {"down", "move", "up"};

bool IsMonkeyKey(engine::KeyCode key) {
    return key != engine::KeyCode::None && key != engine::KeyCode::Escape;
}

}  // namespace

MonkeyScript::MonkeyScript(uint64_t seed, int screenWidth, int screenHeight)
    : random_(seed), screenWidth_(screenWidth), screenHeight_(screenHeight) {}

std::string MonkeyScript::Generate(double seconds) {
    events_.clear();
    // The limit applies to the start of a step: a key pressed just before it may be released up to
    // 6 s later.
    for (double time = 0.0; time < seconds; time += Uniform(0.01, 0.25)) {
        // The repeated cases are weights: keys get 4 steps in 10, the pointer 2, the others 1
        // each.
        switch (Pick(10)) {
            case 0:
            case 1:
            case 2:
            case 3:
                AddKeyPress(time);
                break;
            case 4:
            case 5:
                AddPointerMove(time);
                break;
            case 6:
                AddTouchDrag(time);
                break;
            case 7:
                AddScroll(time);
                break;
            case 8:
                AddGamepad(time);
                break;
            default:
                AddTilt(time);
                break;
        }
    }
    // A release is appended right after its press, ahead of later steps' events. Stability keeps
    // lines of equal time in the order they were added.
    std::stable_sort(events_.begin(), events_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string text = fmt::format("# monkey input, {} events\n", events_.size());
    for (const auto& [time, line] : events_) {
        text += fmt::format("{:.4f} {}\n", time, line);
    }
    return text;
}

void MonkeyScript::AddKeyPress(double time) {
    const int count = static_cast<int>(engine::KeyCode::Count);
    engine::KeyCode key = engine::KeyCode::None;
    // Starting from None forces a first draw; rejected keys are drawn again.
    while (!IsMonkeyKey(key)) {
        key = static_cast<engine::KeyCode>(Pick(count));
    }
    const std::string name(engine::KeyCodeName(key));
    // Mostly taps and short holds, sometimes a long hold such as a wheelie.
    const double held = Pick(5) == 0 ? Uniform(1.0, 6.0) : Uniform(0.02, 0.6);
    Add(time, fmt::format("key {} down", name));
    Add(time + held, fmt::format("key {} up", name));
}

void MonkeyScript::AddPointerMove(double time) {
    Add(time, fmt::format("mouse {:.0f} {:.0f} {:.1f} {:.1f}", Uniform(0, screenWidth_),
                          Uniform(0, screenHeight_), Uniform(-40, 40), Uniform(-40, 40)));
}

void MonkeyScript::AddTouchDrag(double time) {
    // The finger may still be in use by an earlier drag, so two drags can interleave on one id.
    const int id = Pick(4);
    double x = Uniform(0, screenWidth_);
    double y = Uniform(0, screenHeight_);
    Add(time, fmt::format("touch {} {:.0f} {:.0f} down", id, x, y));
    // With 3 moves, they come 0.05, 0.10 and 0.15 s after the touch and the last line at 0.20 s.
    const int moves = Pick(8);
    for (int i = 1; i <= moves; ++i) {
        x = std::clamp(x + Uniform(-80, 80), 0.0, double(screenWidth_));
        y = std::clamp(y + Uniform(-80, 80), 0.0, double(screenHeight_));
        Add(time + 0.05 * i, fmt::format("touch {} {:.0f} {:.0f} move", id, x, y));
    }
    // Now and then a finger stays down, or lifts twice, as a confused device might say.
    Add(time + 0.05 * (moves + 1),
        fmt::format("touch {} {:.0f} {:.0f} {}", id, x, y, kTouchActions[Pick(6) == 0 ? 1 : 2]));
}

void MonkeyScript::AddScroll(double time) {
    Add(time, fmt::format("scroll {:.1f} {:.1f}", Uniform(-3, 3), Uniform(-3, 3)));
}

void MonkeyScript::AddGamepad(double time) {
    Add(time, fmt::format("gamepad {} {:.2f}", kGamepadControls[Pick(6)], Uniform(-1, 1)));
}

void MonkeyScript::AddTilt(double time) {
    Add(time, fmt::format("tilt {:.2f} {:.2f} {:.2f}", Uniform(-1.5, 1.5), Uniform(-1.5, 1.5),
                          Uniform(-1.5, 1.5)));
}

void MonkeyScript::Add(double time, std::string line) {
    events_.emplace_back(time, std::move(line));
}

double MonkeyScript::Uniform(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random_);
}

int MonkeyScript::Pick(int count) {
    // Both bounds are inclusive, so Pick(10) gives 0 to 9; count must be at least 1.
    return std::uniform_int_distribution<int>(0, count - 1)(random_);
}

}  // namespace monkey
