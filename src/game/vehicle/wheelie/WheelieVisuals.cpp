/*
 * Turns the wheelie's physical state into smoothed values for display. Map, Wheeli and the tuning
 * curves go in; DebugWheeli follows them, and RealWheelie follows DebugWheeli, so the view is
 * smoothed twice. Blend rates are clamped to 0..1, so a long step lands on the target instead of
 * overshooting.
 */
#include "game/vehicle/wheelie/WheelieVisuals.h"

#include "game/vehicle/wheelie/WheelieSetup.h"

#include "engine/math/Mathf.h"

#include <algorithm>

namespace game {

using engine::Mathf;

namespace {

constexpr float kWheelLiftMap = 0.3f;
constexpr float kBicycleParkedLeanSpeed = 15.0f;
constexpr float kParkedSpeed = 0.2f;

}  // namespace

void WheelieVisuals::UpdateFrontWheelOffset(WheelieSetup& wheelie) {
    const float map = wheelie.Map;
    // A triangle over Map: 0.15 gives 0.15, 0.3 gives the peak of 0.3, 0.45 gives 0.15 again, and
    // from 0.6 up it is 0.
    wheelie.MapViewWheel =
        map <= kWheelLiftMap
            ? kWheelLiftMap * Mathf::Clamp01(map / kWheelLiftMap)
            : kWheelLiftMap - kWheelLiftMap * Mathf::Clamp01((map - kWheelLiftMap) / kWheelLiftMap);
}

void WheelieVisuals::UpdateShownPitch(WheelieSetup& wheelie, float speed, float dt) {
    const float s = Mathf::Clamp01(speed / 10.0f);
    const float map = wheelie.Map;
    const float target = std::max(wheelie.VisualByMap.Evaluate(map) * wheelie.Wheeli, 0.0f);
    const float response =
        wheelie.RotationBySpeed.Evaluate(s) * wheelie.DebugResponseByMap.Evaluate(map);
    // Clamp01(map) fades the response curves in: at Map 0 they have no effect, at 1 they count
    // fully.
    const float rate = Mathf::Clamp01((1.0f - 0.7f * map) * (2.0f - s) * dt * wheelie.TimeForce *
                                      (1.0f + (response - 1.0f) * Mathf::Clamp01(map)));
    wheelie.DebugWheeli =
        std::max(wheelie.DebugWheeli + (target - wheelie.DebugWheeli) * rate, 0.0f);
}

void WheelieVisuals::UpdateParkedLean(WheelieSetup& wheelie, float speed, float dt) {
    // A fast Bike keeps its last ApplyCurve.
    if (wheelie.Bike && speed >= kBicycleParkedLeanSpeed) {
        return;
    }
    const bool parked = speed <= kParkedSpeed && !wheelie.InCrash;
    wheelie.ApplyCurve =
        Mathf::Lerp(wheelie.ApplyCurve, parked ? wheelie.Curve : 0.0f, Mathf::Clamp01(5.0f * dt));
}

float WheelieVisuals::ViewRate(const engine::AnimationCurve& visualByMap, float map) {
    const float v = visualByMap.Evaluate(map);
    if (v < 0.0f) {
        return 0.9f;
    }
    // A curve value of 1 at Map 0 gives 1.15 * 20 = 23 per second, or a blend of 0.46 in a 0.02 s
    // step.
    return (0.9f + 0.25f * Mathf::Clamp01(v)) * (20.0f - 10.0f * Mathf::Clamp01(map));
}

void WheelieVisuals::UpdateRealWheelie(WheelieSetup& wheelie, float dt) {
    const float rate = Mathf::Clamp01(ViewRate(wheelie.VisualByMap, wheelie.Map) * dt);
    wheelie.RealWheelie =
        std::max(Mathf::Lerp(wheelie.RealWheelie, wheelie.DebugWheeli, rate), 0.0f);
}

}  // namespace game
