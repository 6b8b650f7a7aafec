/*
 * Splits a rectangle into its four edges, each walked towards larger x or z, so opposite sides
 * measure distance from the same end.
 */
#include "content/city/CityBlockSide.h"

namespace content {

std::array<CityBlockSide, 4> CityBlockSide::Of(const CityRect& rect) {
    const engine::Vector2 size = rect.Size();
    return {{
        {rect.min, {1.0f, 0.0f}, {0.0f, 1.0f}, size.x, 180.0f},
        {{rect.min.x, rect.max.y}, {1.0f, 0.0f}, {0.0f, -1.0f}, size.x, 0.0f},
        {rect.min, {0.0f, 1.0f}, {1.0f, 0.0f}, size.y, -90.0f},
        {{rect.max.x, rect.min.y}, {0.0f, 1.0f}, {-1.0f, 0.0f}, size.y, 90.0f},
    }};
}

}  // namespace content
