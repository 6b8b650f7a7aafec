#pragma once

#include "engine/math/AnimationCurve.h"

namespace game {

// Lean, air and crash settings of a two-wheeler, filled on its template.
// Constant while riding unless noted.
struct BikeConfig {
    // Lean in degrees per unit of steering, sampled with speed in m/s. The defaults ride.
    engine::AnimationCurve SpeedRollAngle{{{0, 0}, {5, 15}, {15, 32}, {30, 42}}};
    // Roll rate in radians per second, sampled with the absolute lean error in degrees.
    engine::AnimationCurve RollAngualrLimit{{{0, 0}, {5, 3}, {30, 4}}};
    // Sideways wheel offset (m) at 90 degrees of lean; zeroed before the first frame.
    float WheelOffsetInMaxRoll = 0.1f;
    // Height difference (m) of the wheels; set to 100 before the first frame, not read otherwise.
    float MaxHeightDiffWheelsForChangeCom = 1.0f;
    // Pitch rate (rad/s per unit of input) in the air; reserved, nothing reads it.
    float MaxPitchAngularInAir = 2.0f;
    // Yaw rate (rad/s per unit of steering) while the front wheel is in the air.
    float MaxYawAngularInAir = 2.0f;
    // Speed (m/s); reserved, nothing reads it.
    float MaxReverseSpeedForCrash = 5.0f;
    // Squared change of local velocity ((m/s)^2) in one step that counts as a crash.
    float MaxSqrGForceForCrash = 100.0f;
    // Reverse speed (m/s) at full brake pedal in reverse gear.
    float TargetReverseSpeed = 3.0f;
};

}  // namespace game
