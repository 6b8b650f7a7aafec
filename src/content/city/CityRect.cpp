/*
 * Builds ground rectangles from a centre and size, tests them against points and each other, and
 * grows or shrinks them.
 */
#include "content/city/CityRect.h"

namespace content {

CityRect CityRect::Around(engine::Vector2 center, engine::Vector2 size) {
    return {center - size * 0.5f, center + size * 0.5f};
}

bool CityRect::Contains(engine::Vector2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
}

bool CityRect::Overlaps(const CityRect& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y &&
           other.min.y < max.y;
}

// Shrinking by more than half a side puts min past max, which IsEmpty reports.
CityRect CityRect::Expanded(float margin) const {
    return {min - engine::Vector2(margin), max + engine::Vector2(margin)};
}

}  // namespace content
