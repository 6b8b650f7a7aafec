/*
 * Reads the current player car on each fixed step and stores its values under the fixed time;
 * without a car it adds nothing, so no zero samples appear.
 */
#include "game/feedback/TelemetryRecorder.h"

#include "game/feedback/PlayerCar.h"
#include "game/vehicle/CarController.h"

#include "engine/core/Time.h"

namespace game {

void TelemetryRecorder::FixedUpdate() {
    const CarController* car = PlayerCar::Current();
    if (car == nullptr) {
        return;
    }
    history_.Add({.time = engine::Time::fixedTime(),
                  .speedKmh = car->SpeedInHour(),
                  .rpm = car->EngineRPM(),
                  .map = car->Wheelie.Map,
                  .realWheelie = car->Wheelie.RealWheelie});
}

}  // namespace game
