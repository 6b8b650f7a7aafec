#pragma once

#include "VehicleTestRig.h"

#include "game/vehicle/BikeController.h"

namespace vehicle_tests {

struct BikeOptions {
    engine::Vector3 position{0.0f, 0.45f, 0.0f};
    bool bicycle = false;
    bool player = false;
    bool engineOn = true;
};

// A plain motorcycle: a 180 kg body on a front and a rear wheel, rear drive,
// five gears, with the wheelie markers and a view that the wheelie pitches.
class BikeTestRig : public VehicleTestRig {
public:
    game::BikeController* AddBike(const BikeOptions& options = {});
    // Sets the body's velocity along its forward axis.
    static void Launch(game::BikeController& bike, float speed);
    static float Roll(const game::BikeController& bike);
};

}  // namespace vehicle_tests
