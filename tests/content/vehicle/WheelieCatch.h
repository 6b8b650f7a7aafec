#pragma once

#include <vector>

namespace content_tests {

// One try at catching a wheelie on the test track's straight, as a player
// does it: ride up to the entry speed, press X, let it go after some time and
// hold W from then on.
struct CatchTry {
    float entrySpeed;     // m/s when X is pressed
    float releaseAfter;   // s from pressing X to letting it go
};

struct CatchOutcome {
    bool held = false;           // the front still up and the rider on after the hold
    float releaseAngle = 0.0f;   // RealWheelie when X was let go (degrees)
    float releaseMap = 0.0f;     // the gauge then
};

// The seconds W is held after the release before the outcome is judged.
constexpr double kCatchHoldSeconds = 3.0;

CatchOutcome TryCatch(const CatchTry& attempt);

// The longest run of consecutive held tries in release times from `first` to
// `last` in steps of `step`, as [start, end] of release times; end < start
// when none held.
struct CatchWindow {
    float start = 0.0f;
    float end = -1.0f;
    float startAngle = 0.0f;
    float endAngle = 0.0f;
    float Width(float step) const { return end >= start ? end - start + step : 0.0f; }
};
CatchWindow SweepCatchWindow(float entrySpeed, float first, float last, float step,
                             std::vector<CatchOutcome>* outcomes = nullptr);

}  // namespace content_tests
