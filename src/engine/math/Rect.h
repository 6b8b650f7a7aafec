#pragma once

#include "engine/math/Vector.h"

namespace engine {

// A 2D rectangle from its minimum corner (x, y) and its size. Contains includes the minimum
// edges and excludes the maximum ones, so rectangles that tile a screen never share a point.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    static Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax);

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    Vector2 position() const { return {x, y}; }
    Vector2 size() const { return {width, height}; }

    bool Contains(Vector2 point) const;
    // True when the interiors share area; rectangles that only touch do not overlap.
    bool Overlaps(const Rect& other) const;

    // (0, 0) is the minimum corner and (1, 1) the maximum one; both directions are clamped.
    static Vector2 NormalizedToPoint(const Rect& rect, Vector2 normalized);
    static Vector2 PointToNormalized(const Rect& rect, Vector2 point);
};

}  // namespace engine
