/*
 * Tests points and rectangles against a rectangle's edges, and maps between points and fractions
 * of its width and height.
 */
#include "engine/math/Rect.h"

#include "engine/math/Mathf.h"

namespace engine {

Rect Rect::MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
    return {xMin, yMin, xMax - xMin, yMax - yMin};
}

// Minimum edges are inside and maximum edges outside, so rectangles sharing an edge never both
// claim a point on it.
bool Rect::Contains(Vector2 point) const {
    return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
}

bool Rect::Overlaps(const Rect& other) const {
    return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() &&
           other.yMin() < yMax();
}

Vector2 Rect::NormalizedToPoint(const Rect& rect, Vector2 normalized) {
    return {Mathf::Lerp(rect.xMin(), rect.xMax(), normalized.x),
            Mathf::Lerp(rect.yMin(), rect.yMax(), normalized.y)};
}

// Points outside clamp to the nearest edge, and a zero-width axis gives 0.
Vector2 Rect::PointToNormalized(const Rect& rect, Vector2 point) {
    return {Mathf::InverseLerp(rect.xMin(), rect.xMax(), point.x),
            Mathf::InverseLerp(rect.yMin(), rect.yMax(), point.y)};
}

}  // namespace engine
