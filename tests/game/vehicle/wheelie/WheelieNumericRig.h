#pragma once

#include "game/vehicle/wheelie/WheelieComFactors.h"
#include "game/vehicle/wheelie/WheelieSetup.h"
#include "game/vehicle/wheelie/WheelieStepInputs.h"
#include "game/vehicle/wheelie/WheelieWork.h"

namespace vehicle_tests {

// The wheelie step on numbers alone: a motorcycle on flat ground, stepped at 50 Hz.
struct WheelieNumericRig {
    static constexpr float kStep = 0.02f;
    // Height of the ray origin under the front above the ground.
    static constexpr float kRestHeight = 0.5f;

    game::WheelieSetup wheelie;
    game::WheelieWork work;
    game::ExhaustShot exhaust;
    game::WheelieStepInputs in;
    game::WheelieComFactors com;
    bool exhaustFired = false;
    float steerLock = 0.0f;
    float restHeight = kRestHeight;

    WheelieNumericRig();
    void Step();
    void Seconds(float seconds);
    void Press() { wheelie.BoolTimeWheeli = true; }
    void Release();
    // Seconds until Map first reaches `map` within `limit` seconds, or a negative value.
    float SecondsUntilMap(float map, float limit);
};

}  // namespace vehicle_tests
