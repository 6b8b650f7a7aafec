#pragma once

namespace content {

// The layers the city's objects are put on, where every system can read them.
// Ground and buildings stay off 2, 6, 9 and 10, which the rider's hand and
// foot rays skip.
struct CityLayers {
    // Roads, sidewalks, houses, walls, props.
    static constexpr int kStatic = 0;
    // Trigger volumes: queries pass through them.
    static constexpr int kTriggers = 2;
    static constexpr int kPlayer = 6;
    static constexpr int kWorkshopSensor = 9;
    // Every vehicle body, for the AI drivers' rays: the game settings'
    // LayerForAiDetection (data/settings.json).
    static constexpr int kVehicleDetection = 10;
};

}  // namespace content
