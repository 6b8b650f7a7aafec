#include "WheelieCatch.h"

#include "MotorcycleTrack.h"

#include "game/vehicle/BikeController.h"

#include <cmath>

namespace content_tests {

using engine::KeyCode;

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
    bool up = true;
    for (int step = 0; step < steps; ++step) {
        track.Seconds(MotorcycleTrack::kStep);
        if (step >= steps - judged) {
            up = up && !wheelie.InCrash && wheelie.DebugWheeli >= 10.0f;
        }
    }
    outcome.held = up && !wheelie.InCrash;
    return outcome;
}

CatchWindow SweepCatchWindow(float entrySpeed, float first, float last, float step,
                             std::vector<CatchOutcome>* outcomes) {
    CatchWindow best;
    CatchWindow current;
    bool inRun = false;
    const int count = static_cast<int>(std::lround((last - first) / step)) + 1;
    for (int i = 0; i < count; ++i) {
        const float release = first + step * static_cast<float>(i);
        const CatchOutcome outcome = TryCatch({entrySpeed, release});
        if (outcomes != nullptr) {
            outcomes->push_back(outcome);
        }
        if (!outcome.held) {
            inRun = false;
            continue;
        }
        if (!inRun) {
            current = {release, release, outcome.releaseAngle, outcome.releaseAngle};
            inRun = true;
        }
        current.end = release;
        current.endAngle = outcome.releaseAngle;
        if (current.Width(step) > best.Width(step)) {
            best = current;
        }
    }
    return best;
}

}  // namespace content_tests
