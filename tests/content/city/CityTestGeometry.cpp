/*
 * Answers where points and rectangles lie relative to a layout's streets by scanning its roads and
 * crossings in list order. The layout is held by reference and read afresh on each call, so it
 * must outlive this object.
 */
#include "CityTestGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace content_tests {

bool CityTestGeometry::OnRoad(engine::Vector2 point) const {
    if (RoadHolding(point) != nullptr) {
        return true;
    }
    for (const content::CityNode& node : layout_.nodes) {
        if (node.area.Contains(point)) {
            return true;
        }
    }
    return false;
}

const content::CityRoad* CityTestGeometry::RoadHolding(engine::Vector2 point) const {
    // Where stretches overlap, the first one in the list is returned.
    for (const content::CityRoad& road : layout_.roads) {
        if (road.area.Contains(point)) {
            return &road;
        }
    }
    return nullptr;
}

bool CityTestGeometry::OverlapsRoad(const content::CityRect& rect) const {
    for (const content::CityRoad& road : layout_.roads) {
        if (road.area.Overlaps(rect)) {
            return true;
        }
    }
    for (const content::CityNode& node : layout_.nodes) {
        if (node.area.Overlaps(rect)) {
            return true;
        }
    }
    return false;
}

float CityTestGeometry::DistanceToLaneCentre(const content::CityRoad& road,
                                             engine::Vector2 point) const {
    const engine::Vector2 centre = road.area.Center();
    const float across = road.alongX ? point.y - centre.y : point.x - centre.x;
    float best = std::numeric_limits<float>::max();
    for (int lane = 0; lane < road.lanesPerDirection; ++lane) {
        // Lane centres lie half a lane off the middle, mirrored on both sides. With two 3.5 m
        // lanes they are at 1.75 and 5.25 m, so a point 2 m across gives 0.25.
        const float offset = (static_cast<float>(lane) + 0.5f) * road.laneWidth;
        best = std::min({best, std::abs(across - offset), std::abs(across + offset)});
    }
    return best;
}

}  // namespace content_tests
