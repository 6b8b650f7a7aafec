/*
 * Derives the normalised wheelie values and the factors that the lift, return, brakes and steering
 * scale by. Normalise caps only the values it derives and leaves Wheeli itself alone; the other
 * methods change nothing, and those that read MapAngle depend on Normalise having run.
 */
#include "game/vehicle/wheelie/WheelieLimits.h"

#include "game/vehicle/wheelie/WheelieSetup.h"
#include "game/vehicle/wheelie/WheelieWork.h"

#include "engine/math/Mathf.h"

#include <algorithm>

namespace game {

using engine::Mathf;

namespace {

// Wheeli of a fully raised front, for the share read by the camera and sound.
constexpr float kFixedMapRange = 80.0f;
constexpr float kTopGear = 5.0f;

}  // namespace

float WheelieLimits::Limit(const WheelieSetup& wheelie, const WheelieComFactors& com) {
    // With the default 95 and 0.85 this runs from about 69 degrees, mass low and forward, to about
    // 100, so it can exceed maxWheeli.
    return (0.95f + 0.13f * com.hC) * (0.9f + 0.25f * com.lC) * wheelie.maxWheeli *
           wheelie.MinMaxWheelie;
}

void WheelieLimits::Normalise(WheelieSetup& wheelie, const WheelieComFactors& com) {
    const float limit = Limit(wheelie, com);
    const float limited = std::min(wheelie.Wheeli, limit);
    wheelie.FixedMapWheelie = limited / kFixedMapRange;
    // A vehicle without a scrape angle (a bicycle) never nears it.
    wheelie.MapAngle = wheelie.AngleRaspagem > 0.0f
                           ? Mathf::Clamp01(wheelie.RealWheelie / wheelie.AngleRaspagem)
                           : 0.0f;
    wheelie.Map = limit > 0.0f ? limited / limit : 0.0f;
    wheelie.Mapp = 0.0f;
    // A pose without a range, or with an empty one, leaves Mapp at 0 and avoids a bad index or a
    // division by zero.
    if (wheelie.Index >= 0 && wheelie.Index < static_cast<int>(wheelie.Array.size())) {
        const engine::Vector2 range = wheelie.Array[static_cast<size_t>(wheelie.Index)];
        if (range.x != range.y) {
            wheelie.Mapp = Mathf::Clamp01((wheelie.Map - range.x) / (range.y - range.x));
        }
    }
}

float WheelieLimits::BrakeScale(const WheelieSetup& wheelie) {
    if (wheelie.MapAngle < 0.0f) {
        return 1.0f;
    }
    // At the scrape angle 7.5 percent of the torque is left.
    return 1.0f - 0.925f * Mathf::Clamp01(wheelie.MapAngle);
}

float WheelieLimits::SteerLockTarget(const WheelieSetup& wheelie) {
    // The lock starts to change at 0.7 of the scrape angle and reaches its full change at 0.9.
    const float t = Mathf::Clamp01((wheelie.MapAngle - 0.7f) / 0.2f);
    const float high = wheelie.SteerByAngle.Evaluate(t) * wheelie.Angulo * wheelie.MultiplyAngle;
    return Mathf::Lerp(wheelie.Angulo, high, t);
}

float WheelieLimits::SpeedForce(const engine::AnimationCurve& forceBySpeed, float speed) {
    const float f = forceBySpeed.Evaluate(Mathf::Clamp01(speed / 20.0f));
    return f < 0.0f ? 0.85f : 0.85f + 0.3f * Mathf::Clamp01(f);
}

float WheelieLimits::GearStartMultiplication(const WheelieWork& work, int currentGear) {
    // First gear gives 0.8, fifth and above 0, neutral or reverse 1.
    const float g = Mathf::Clamp01((kTopGear - static_cast<float>(currentGear)) / kTopGear);
    return work.xMinn + (work.xMax - work.xMinn) * g;
}

float WheelieLimits::RayLength(const WheelieSetup& wheelie, float speed) {
    // With the defaults, 5 m at standstill and 3.35 m at 1.5 m/s.
    return Mathf::Lerp(wheelie.maxDistance, wheelie.Distance, speed / 3.0f);
}

}  // namespace game
