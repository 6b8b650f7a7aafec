#pragma once

#include "content/city/CityRect.h"

#include <array>

namespace content {

// One edge of a rectangle walked from one corner to the next: where it starts,
// which way it runs, which way is inside, and the yaw that faces out of it.
struct CityBlockSide {
    engine::Vector2 start{0.0f};
    engine::Vector2 along{1.0f, 0.0f};
    engine::Vector2 inward{0.0f, 1.0f};
    float length = 0.0f;
    // Degrees about y of the outward direction (0 faces +z).
    float outwardYaw = 180.0f;

    // The point `distance` along the side and `depth` inside it.
    engine::Vector2 At(float distance, float depth) const {
        return start + along * distance + inward * depth;
    }

    // South, north, west and east edges, in that order.
    static std::array<CityBlockSide, 4> Of(const CityRect& rect);
};

}  // namespace content
