#pragma once

#include <string>

namespace game {

class CarController;

// What the ride HUD shows of a vehicle besides the dashboard: the wheelie's
// Map in hundredths, the step it is shown in. Two readouts that compare equal
// look the same, so the HUD redraws only when one changes.
struct RideReadout {
    int mapHundredths = 0;

    // Map is held to 0..1; a value that is not a number reads 0.
    static RideReadout Of(float map);
    static RideReadout From(const CarController& car);

    // The wheelie gauge's label: how far the wheelie is to its limit, in percent.
    std::string MapText() const;
    // The gauge's fill, 0..1.
    float MapFill() const;

    friend bool operator==(const RideReadout&, const RideReadout&) = default;
};

}  // namespace game
