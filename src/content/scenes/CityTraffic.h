#pragma once

#include "content/city/CityLayout.h"

namespace engine {
class Transform;
class TrafficSystem;
}  // namespace engine

namespace content {

// The city's road traffic: a path and a lane for each of the layout's traffic
// loops, a junction at every crossing, and a pool of cars in several colours
// and three body shapes, driven by traffic drivers.
class CityTraffic {
public:
    static constexpr int kPoolSize = 40;
    static constexpr int kDefaultDensity = 30;

    // Builds the traffic; `observer` (the player's vehicle, or null) is whose
    // sight cars wake out of and what they queue behind.
    static engine::TrafficSystem* Build(const CityLayout& layout, engine::Transform* observer,
                                        int poolSize = kPoolSize, int density = kDefaultDensity);

    // The route's waypoints with long stretches split into pieces of at most
    // `spacing` metres: the drivers' curve through evenly spaced waypoints
    // bends only where the route does (through a long stretch beside a short
    // one it would swing out in a loop).
    static std::vector<CityWaypoint> EvenWaypoints(const CityRoute& route, float spacing);
};

}  // namespace content
