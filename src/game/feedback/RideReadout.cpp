/*
 * Rounds a car's wheelie Map to whole hundredths once, so that the label and the bar come from the
 * same number.
 */
#include "game/feedback/RideReadout.h"

#include "game/vehicle/CarController.h"

#include "engine/math/Mathf.h"

#include <fmt/format.h>

#include <cmath>

namespace game {

namespace {

constexpr float kHundredths = 100.0f;

}  // namespace

RideReadout RideReadout::Of(float map) {
    RideReadout readout;
    // Infinity is replaced before the clamp, so it reads 0 and not full.
    const float finite = std::isfinite(map) ? map : 0.0f;
    // A Map of 0.427 becomes 43, shown as "Wheelie 43%" with a fill of 0.43.
    readout.mapHundredths = engine::Mathf::RoundToInt(engine::Mathf::Clamp01(finite) * kHundredths);
    return readout;
}

RideReadout RideReadout::From(const CarController& car) {
    return Of(car.Wheelie.Map);
}

std::string RideReadout::MapText() const {
    return fmt::format("Wheelie {}%", mapHundredths);
}

float RideReadout::MapFill() const {
    return static_cast<float>(mapHundredths) / kHundredths;
}

}  // namespace game
