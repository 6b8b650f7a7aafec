#pragma once

#include "content/city/CityLayout.h"

namespace content_tests {

// Questions the city tests ask of a layout's streets.
class CityTestGeometry {
public:
    explicit CityTestGeometry(const content::CityLayout& layout) : layout_(layout) {}

    // Inside a road's stretch or a crossing's square (edges included).
    bool OnRoad(engine::Vector2 point) const;
    // The road stretch holding the point, or null (crossings are not stretches).
    const content::CityRoad* RoadHolding(engine::Vector2 point) const;
    // Any road stretch or crossing square shares area with the rectangle.
    bool OverlapsRoad(const content::CityRect& rect) const;
    // Distance across the road from the point to the nearest lane centre line.
    float DistanceToLaneCentre(const content::CityRoad& road, engine::Vector2 point) const;

private:
    const content::CityLayout& layout_;
};

}  // namespace content_tests
