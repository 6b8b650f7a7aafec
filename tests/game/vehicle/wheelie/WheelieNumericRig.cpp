/*
 * Runs the wheelie step without physics: the constructor fills in a bike at 10 m/s in first gear,
 * and Step passes the same setup, work and inputs through Begin and then Finish.
 */
#include "WheelieNumericRig.h"

#include "game/vehicle/wheelie/WheelieStep.h"

#include <cmath>

namespace vehicle_tests {

WheelieNumericRig::WheelieNumericRig() {
    wheelie.AngleRaspagem = 40.0f;
    wheelie.Angulo = 30.0f;
    wheelie.RealDistance = wheelie.Distance;
    work.xMax = 1.5f * wheelie.StartMultiplication;
    work.StartMultiplication = work.xMax;
    in.dt = kStep;
    in.speed = 10.0f;
    in.currentGear = 1;
}

void WheelieNumericRig::Step() {
    steerLock = game::WheelieStep::Begin(wheelie, work, in);
    // The body stays on both wheels: the ray origin keeps its height over flat ground.
    const game::FrontGroundRay ray{restHeight <= wheelie.SpeedWheeli, restHeight};
    game::WheelieStep::Finish(wheelie, work, exhaust, in, com, ray);
    // Latched, so a shot in a single step is still seen after many more.
    exhaustFired = exhaustFired || exhaust.TiroCorte;
}

void WheelieNumericRig::Seconds(float seconds) {
    // Rounded, because a quotient such as 0.28 / 0.02 may fall just under 14 and lose a step.
    const int steps = static_cast<int>(std::lround(seconds / kStep));
    for (int i = 0; i < steps; ++i) {
        Step();
    }
}

void WheelieNumericRig::Release() {
    wheelie.BoolTimeWheeli = false;
    // The timer is cleared too, so the next press waits its full time again.
    wheelie.TimeWheeli = 0.0f;
    wheelie.ButtonWheeli = false;
}

float WheelieNumericRig::SecondsUntilMap(float map, float limit) {
    for (float t = 0.0f; t < limit; t += kStep) {
        Step();
        if (wheelie.Map >= map) {
            // The time before the step that got there, so reaching the map on the first step gives
            // 0.
            return t;
        }
    }
    return -1.0f;
}

}  // namespace vehicle_tests
