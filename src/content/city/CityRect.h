#pragma once

#include "engine/math/Vector.h"

namespace content {

// An axis-aligned rectangle on the ground plane (x, z), in metres.
struct CityRect {
    engine::Vector2 min{0.0f};
    engine::Vector2 max{0.0f};

    static CityRect Around(engine::Vector2 center, engine::Vector2 size);

    engine::Vector2 Center() const { return (min + max) * 0.5f; }
    engine::Vector2 Size() const { return max - min; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    // Points on the edge count as inside.
    bool Contains(engine::Vector2 point) const;
    // True only when the interiors share some area; touching edges do not overlap.
    bool Overlaps(const CityRect& other) const;
    // Grown on every side by `margin` (shrunk when negative).
    CityRect Expanded(float margin) const;
};

}  // namespace content
