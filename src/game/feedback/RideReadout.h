#pragma once

#include <string>

namespace game {

class CarController;

// What the ride HUD shows of a vehicle, in the steps it is shown in: whole
// km/h, the gear, and the wheelie's Map in hundredths. Two readouts that
// compare equal look the same, so the HUD redraws only when one changes.
struct RideReadout {
    int speedKmh = 0;
    // Below 0 reverse, 0 neutral, then the forward gears.
    int gear = 0;
    int mapHundredths = 0;

    // Speed rounds half to even; a gear change in progress reads neutral, as on
    // the dashboard; Map is held to 0..1. Values that are not numbers read 0.
    static RideReadout Of(float speedKmh, int gear, bool shifting, float map);
    static RideReadout From(const CarController& car);

    std::string SpeedText() const;
    // "R", "N" or the gear's number.
    std::string GearText() const;
    // The wheelie gauge's label: how far the wheelie is to its limit, in percent.
    std::string MapText() const;
    // The gauge's fill, 0..1.
    float MapFill() const;

    friend bool operator==(const RideReadout&, const RideReadout&) = default;
};

}  // namespace game
