#pragma once

#include "content/city/CityLayout.h"
#include "content/city/CityParameters.h"

#include <array>

namespace content {

// The AI's routes: a loop for each traffic rectangle of the data file on the
// outer right-hand lane, and the race loop on the ring road's inner lane.
// Each loop runs clockwise seen from above, so every corner is a right turn
// taken through three waypoints (entry, apex, exit) at the corner speed limit;
// the straights carry waypoints every few tens of metres at the straight limit.
class CityRoutes {
public:
    CityRoutes(const CityParameters& parameters, CityLayout& layout);

    void Lay();

private:
    CityRoute Loop(const std::string& name, const std::array<int, 4>& lines, bool outerLane,
                   float straightLimit, float cornerLimit) const;
    // The lane's offset to the right of the road's centre line.
    float LaneOffset(int fromNode, int toNode, bool outerLane) const;
    const CityRoad* RoadBetween(int fromNode, int toNode) const;

    const CityParameters& parameters_;
    CityLayout& layout_;
};

}  // namespace content
