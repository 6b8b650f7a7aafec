#pragma once

#include "engine/math/AnimationCurve.h"

namespace game {

struct WheelieSetup;

// The wheelie as it is seen: the front-wheel model's lift, the pitch shown on
// the motorcycle's view and its smoothed copy, and the parked lean.
class WheelieVisuals {
public:
    // Sets MapViewWheel: the front wheel model rises early in the lift, then settles.
    static void UpdateFrontWheelOffset(WheelieSetup& wheelie);
    // Moves DebugWheeli towards the share of Wheeli that is shown.
    static void UpdateShownPitch(WheelieSetup& wheelie, float speed, float dt);
    static void UpdateParkedLean(WheelieSetup& wheelie, float speed, float dt);
    // The rate (per second) at which the view follows the shown pitch, from the
    // VisualByMap curve at Map.
    static float ViewRate(const engine::AnimationCurve& visualByMap, float map);
    // Moves RealWheelie towards the shown pitch at the view's rate.
    static void UpdateRealWheelie(WheelieSetup& wheelie, float dt);
};

}  // namespace game
