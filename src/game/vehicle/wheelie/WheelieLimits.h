#pragma once

#include "game/vehicle/wheelie/WheelieComFactors.h"

#include "engine/math/AnimationCurve.h"

namespace game {

struct WheelieSetup;
struct WheelieWork;

// The wheelie's limits and the values derived from its angle: the limit and the
// normalised angles, the brake and steering scaling, the speed and gear factors.
class WheelieLimits {
public:
    // Largest Wheeli that counts: a share of maxWheeli, higher with the mass further back and up.
    static float Limit(const WheelieSetup& wheelie, const WheelieComFactors& com);
    // FixedMapWheelie, MapAngle, Map and Mapp from the current angles.
    static void Normalise(WheelieSetup& wheelie, const WheelieComFactors& com);
    // Share of the brake torque left to the wheels: the brakes weaken as the wheelie rises.
    static float BrakeScale(const WheelieSetup& wheelie);
    // The steering lock the handlebar may reach in a high wheelie.
    static float SteerLockTarget(const WheelieSetup& wheelie);
    // Lift factor of the speed (m/s), 0.85..1.15, from the ForceBySpeed curve.
    static float SpeedForce(const engine::AnimationCurve& forceBySpeed, float speed);
    // Lower gears lift harder.
    static float GearStartMultiplication(const WheelieWork& work, int currentGear);
    // Length of the ground ray under the front: long when slow.
    static float RayLength(const WheelieSetup& wheelie, float speed);
};

}  // namespace game
