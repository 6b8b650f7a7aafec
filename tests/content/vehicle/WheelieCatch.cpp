/*
 * Rides one scripted wheelie and judges it: reach the entry speed, hold X for the given time, then
 * hold W in single steps while watching the bike's WheelieSetup. If the track has no bike or the
 * entry speed is not reached, the default outcome comes back, neither held nor crashed.
 */
#include "WheelieCatch.h"

#include "MotorcycleTrack.h"

#include "game/vehicle/BikeController.h"

#include <cmath>

namespace content_tests {

using engine::KeyCode;

namespace {

// Shown pitch below which the front no longer counts as up.
constexpr float kFrontUpAngle = 10.0f;

bool FrontHeld(const game::WheelieSetup& wheelie) {
    return !wheelie.InCrash && wheelie.Stabilization && wheelie.DebugWheeli >= kFrontUpAngle;
}

}  // namespace

CatchOutcome TryCatch(const CatchTry& attempt) {
    MotorcycleTrack track;
    CatchOutcome outcome;
    if (track.bike == nullptr) {
        return outcome;
    }
    const game::WheelieSetup& wheelie = track.bike->Wheelie;
    track.Seconds(0.3);
    if (!track.RideUpTo(attempt.entrySpeed)) {
        return outcome;
    }
    track.Press(KeyCode::X);
    track.Seconds(attempt.releaseAfter);
    outcome.releaseAngle = wheelie.RealWheelie;
    outcome.releaseMap = wheelie.Map;
    track.Release(KeyCode::X);
    track.Press(KeyCode::W);
    const int steps = static_cast<int>(std::lround(kCatchHoldSeconds / MotorcycleTrack::kStep));
    const int judged = static_cast<int>(std::lround(1.0 / MotorcycleTrack::kStep));
    bool held = true;
    for (int step = 0; step < steps; ++step) {
        track.Seconds(MotorcycleTrack::kStep);
        outcome.crashed = outcome.crashed || wheelie.InCrash;
        // The front may drop and recover before the judged second; inside it one bad step leaves
        // held false for good. A crash counts at whatever step it happens.
        if (step >= steps - judged) {
            held = held && FrontHeld(wheelie);
        }
    }
    outcome.held = held;
    return outcome;
}

}  // namespace content_tests
