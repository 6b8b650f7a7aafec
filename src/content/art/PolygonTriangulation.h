#pragma once

#include "engine/math/Vector.h"

#include <cstdint>
#include <vector>

namespace content {

// Splits simple polygons into triangles for flat caps and signs.
class PolygonTriangulation {
public:
    // The enclosed area, positive when the points turn counter-clockwise (x
    // right, y up).
    static float SignedArea(const std::vector<engine::Vector2>& points);
    // Indices into `points`, three per triangle, by ear clipping; empty when the
    // polygon has fewer than three points or is not simple.
    static std::vector<uint32_t> Triangulate(const std::vector<engine::Vector2>& points);
};

}  // namespace content
