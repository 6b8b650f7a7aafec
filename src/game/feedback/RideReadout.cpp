#include "game/feedback/RideReadout.h"

#include "game/vehicle/CarController.h"

#include "engine/math/Mathf.h"

#include <fmt/format.h>

#include <cmath>

namespace game {

namespace {

constexpr float kHundredths = 100.0f;
// Beyond any vehicle's speed; keeps the rounding inside an int.
constexpr float kSpeedCeiling = 10000.0f;

float FiniteOrZero(float value) {
    return std::isfinite(value) ? value : 0.0f;
}

}  // namespace

RideReadout RideReadout::Of(float speedKmh, int gear, bool shifting, float map) {
    RideReadout readout;
    const float speed = engine::Mathf::Clamp(FiniteOrZero(speedKmh), -kSpeedCeiling, kSpeedCeiling);
    readout.speedKmh = engine::Mathf::RoundToInt(std::fabs(speed));
    readout.gear = shifting ? 0 : gear;
    readout.mapHundredths =
        engine::Mathf::RoundToInt(engine::Mathf::Clamp01(FiniteOrZero(map)) * kHundredths);
    return readout;
}

RideReadout RideReadout::From(const CarController& car) {
    return Of(car.SpeedInHour(), car.CurrentGear(), car.InChangeGear(), car.Wheelie.Map);
}

std::string RideReadout::SpeedText() const {
    return fmt::format("{} km/h", speedKmh);
}

std::string RideReadout::GearText() const {
    if (gear < 0) {
        return "R";
    }
    if (gear == 0) {
        return "N";
    }
    return std::to_string(gear);
}

std::string RideReadout::MapText() const {
    return fmt::format("Wheelie {}%", mapHundredths);
}

float RideReadout::MapFill() const {
    return static_cast<float>(mapHundredths) / kHundredths;
}

}  // namespace game
