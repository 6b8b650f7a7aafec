#include "content/art/PolygonTriangulation.h"

#include <algorithm>
#include <numeric>

namespace content {

using engine::Vector2;

namespace {

float Cross2(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

bool InsideTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross2(b - a, p - a) >= 0.0f && Cross2(c - b, p - b) >= 0.0f &&
           Cross2(a - c, p - c) >= 0.0f;
}

// The corner at `at` of a counter-clockwise ring is an ear when it is convex
// and no other corner lies inside the triangle it cuts off.
bool IsEar(const std::vector<Vector2>& points, const std::vector<uint32_t>& ring, size_t at) {
    const size_t count = ring.size();
    const Vector2 a = points[ring[(at + count - 1) % count]];
    const Vector2 b = points[ring[at]];
    const Vector2 c = points[ring[(at + 1) % count]];
    if (Cross2(b - a, c - b) <= 0.0f) {
        return false;
    }
    for (size_t other = 0; other < count; ++other) {
        const Vector2 p = points[ring[other]];
        const bool isCorner = p == a || p == b || p == c;
        if (!isCorner && InsideTriangle(p, a, b, c)) {
            return false;
        }
    }
    return true;
}

// True when the segments ab and cd cross or touch.
bool SegmentsMeet(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    const float abc = Cross2(b - a, c - a);
    const float abd = Cross2(b - a, d - a);
    const float cda = Cross2(d - c, a - c);
    const float cdb = Cross2(d - c, b - c);
    // Each segment's ends lie on opposite sides of (or on) the other's line,
    // and the boxes overlap, which settles collinear segments.
    return abc * abd <= 0.0f && cda * cdb <= 0.0f && std::min(a.x, b.x) <= std::max(c.x, d.x) &&
           std::min(c.x, d.x) <= std::max(a.x, b.x) && std::min(a.y, b.y) <= std::max(c.y, d.y) &&
           std::min(c.y, d.y) <= std::max(a.y, b.y);
}

// No two edges meet except neighbours at their shared corner.
bool IsSimple(const std::vector<Vector2>& points) {
    const size_t count = points.size();
    for (size_t i = 0; i < count; ++i) {
        for (size_t j = i + 1; j < count; ++j) {
            const bool neighbours = j == i + 1 || (i == 0 && j == count - 1);
            if (!neighbours && SegmentsMeet(points[i], points[(i + 1) % count], points[j],
                                            points[(j + 1) % count])) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

float PolygonTriangulation::SignedArea(const std::vector<Vector2>& points) {
    float twice = 0.0f;
    for (size_t i = 0; i < points.size(); ++i) {
        twice += Cross2(points[i], points[(i + 1) % points.size()]);
    }
    return twice * 0.5f;
}

std::vector<uint32_t> PolygonTriangulation::Triangulate(const std::vector<Vector2>& points) {
    if (points.size() < 3 || SignedArea(points) == 0.0f || !IsSimple(points)) {
        return {};
    }
    std::vector<uint32_t> ring(points.size());
    std::iota(ring.begin(), ring.end(), 0u);
    if (SignedArea(points) < 0.0f) {
        std::reverse(ring.begin(), ring.end());
    }
    std::vector<uint32_t> triangles;
    while (ring.size() > 3) {
        bool clipped = false;
        for (size_t at = 0; at < ring.size(); ++at) {
            if (IsEar(points, ring, at)) {
                const size_t count = ring.size();
                triangles.insert(triangles.end(), {ring[(at + count - 1) % count], ring[at],
                                                   ring[(at + 1) % count]});
                ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(at));
                clipped = true;
                break;
            }
        }
        // A ring with no ear crosses itself.
        if (!clipped) {
            return {};
        }
    }
    triangles.insert(triangles.end(), ring.begin(), ring.end());
    return triangles;
}

}  // namespace content
