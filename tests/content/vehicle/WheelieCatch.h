#pragma once

namespace content_tests {

// One try at catching a wheelie on the test track's straight, as a player
// does it: ride up to the entry speed, press X, let it go after some time and
// hold W from then on.
struct CatchTry {
    float entrySpeed;    // m/s when X is pressed
    float releaseAfter;  // s from pressing X to letting it go
};

struct CatchOutcome {
    bool held = false;          // the front held up, the rider on, all through the judged second
    bool crashed = false;       // the rider was thrown
    float releaseAngle = 0.0f;  // RealWheelie when X was let go (degrees)
    float releaseMap = 0.0f;    // the gauge then
};

// The seconds W is held after the release; the last one is judged.
constexpr double kCatchHoldSeconds = 3.0;

CatchOutcome TryCatch(const CatchTry& attempt);

}  // namespace content_tests
