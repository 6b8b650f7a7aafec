// Bounds, Rect, Ray and Plane.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MathTestSupport.h"
#include "engine/math/Bounds.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"

namespace engine {
namespace {

// The constructor takes a centre and a full size, not two corners, so centre 1 with size 2 spans 0
// to 2 on each axis. The steps build on one another: every Encapsulate starts from the box the
// previous one left, so reordering them changes the expected corners.
TEST(BoundsEncapsulate, GrowsJustEnoughForPointsAndBoxes) {
    Bounds bounds({1, 1, 1}, {2, 2, 2});
    EXPECT_VEC3_NEAR(bounds.min(), Vectors::zero, 0.0f);
    EXPECT_VEC3_NEAR(bounds.max(), Vector3(2, 2, 2), 0.0f);

    bounds.Encapsulate(Vector3(1, 1, 1));  // already inside: nothing changes
    EXPECT_VEC3_NEAR(bounds.size(), Vector3(2, 2, 2), 0.0f);

    // Only the sides the point lies beyond may move: x goes down from 0 to -3 and z up from 2 to
    // 5, while y stays at 0 to 2.
    bounds.Encapsulate(Vector3(-3, 1, 5));
    EXPECT_VEC3_NEAR(bounds.min(), Vector3(-3, 0, 0), 1e-6f);
    EXPECT_VEC3_NEAR(bounds.max(), Vector3(2, 2, 5), 1e-6f);

    // The added box spans 9.5 to 10.5 in y and -0.5 to 0.5 in z, so it raises the top to 10.5 and
    // lowers the near z side to -0.5. Its x range is already covered.
    bounds.Encapsulate(Bounds({0, 10, 0}, {1, 1, 1}));
    EXPECT_VEC3_NEAR(bounds.min(), Vector3(-3, 0, -0.5f), 1e-6f);
    EXPECT_VEC3_NEAR(bounds.max(), Vector3(2, 10.5f, 5), 1e-6f);

    // Starting from a single point: the classic way to fit a box around vertices.
    Bounds fitted(Vector3(4, 4, 4), Vectors::zero);
    // The starting point stays part of the result, so a fit has to start from one of the points to
    // be enclosed and not from an arbitrary origin.
    for (const Vector3& point : {Vector3(5, 3, 4), Vector3(4, 6, 2)}) {
        fitted.Encapsulate(point);
    }
    EXPECT_VEC3_NEAR(fitted.min(), Vector3(4, 3, 2), 1e-6f);
    EXPECT_VEC3_NEAR(fitted.max(), Vector3(5, 6, 4), 1e-6f);

    // Expand adds to the full size, one unit on each side here: (1,3,2) becomes (3,5,4).
    fitted.Expand(2);
    EXPECT_VEC3_NEAR(fitted.size(), Vector3(3, 5, 4), 1e-6f);
}

// The box spans -1 to 1 on each axis and is closed: a point on a face counts as contained and
// boxes that share only a face count as intersecting. Rect::Overlaps differs, since touching
// rectangles do not overlap.
TEST(BoundsQueries, ContainsIntersectsAndClosestPoint) {
    const Bounds box({0, 0, 0}, {2, 2, 2});
    EXPECT_TRUE(box.Contains({1, 1, 1}));  // faces are inside
    EXPECT_TRUE(box.Contains({0, 0, 0}));
    EXPECT_FALSE(box.Contains({1.01f, 0, 0}));
    EXPECT_TRUE(box.Intersects(Bounds({2, 0, 0}, {2, 2, 2})));  // touching
    EXPECT_FALSE(box.Intersects(Bounds({2.5f, 0, 0}, {2, 2, 2})));
    EXPECT_FALSE(box.Intersects(Bounds({0, 0, 3}, {2, 2, 2})));
    // Each coordinate is clamped to the box by itself: 5 becomes 1, 0.5 stays and -3 becomes -1. A
    // point already inside comes back unchanged, hence the zero tolerance.
    EXPECT_VEC3_NEAR(box.ClosestPoint({5, 0.5f, -3}), Vector3(1, 0.5f, -1), 0.0f);
    EXPECT_VEC3_NEAR(box.ClosestPoint({0.2f, 0.3f, 0.4f}), Vector3(0.2f, 0.3f, 0.4f), 0.0f);
    // The gaps to the box are 3 in x and 4 in y, so the squared distance is 9 + 16. Inside the box
    // it is exactly zero.
    EXPECT_FLOAT_EQ(box.SqrDistance({4, 5, 0}), 9 + 16);
    EXPECT_EQ(box.SqrDistance({0.5f, 0, 0}), 0.0f);
}

// The distance matters only in rows that hit; the zeros in the other rows are never compared.
struct BoxRayCase {
    std::string name;
    Ray ray;
    bool hits;
    float distance;
};

// The box covers z from 9 to 11 and -1 to 1 in x and y. The diagonal ray reaches x = -1 after 8
// units along x, at z = 10, so it enters there after 8 * sqrt(2). Started four units lower in z,
// it crosses the same x range at z 6 to 8 and passes in front of the box.
TEST(BoundsIntersectRay, TableOfRays) {
    const Bounds box({0, 0, 10}, {2, 2, 2});
    const std::vector<BoxRayCase> cases = {
        {"straight ahead", Ray(Vectors::zero, Vectors::forward), true, 9},
        {"unnormalised direction", Ray(Vectors::zero, {0, 0, 7}), true, 9},
        {"from beyond, looking back", Ray({0.5f, -0.5f, 20}, Vectors::back), true, 9},
        {"from inside", Ray({0, 0, 10}, Vectors::up), true, 0},
        {"box behind", Ray(Vectors::zero, Vectors::back), false, 0},
        {"passes beside", Ray({3, 0, 0}, Vectors::forward), false, 0},
        {"parallel along a face", Ray({1, 0, 0}, Vectors::forward), true, 9},
        {"diagonal", Ray({-9, 0, 2}, {1, 0, 1}), true, 8 * 1.41421356f},
        {"misses diagonally", Ray({-9, 0, -2}, {1, 0, 1}), false, 0},
    };
    for (const BoxRayCase& c : cases) {
        SCOPED_TRACE(c.name);
        // No hitting row expects a negative distance, so a hit that failed to write its result
        // would show up.
        float distance = -1.0f;
        EXPECT_EQ(box.IntersectRay(c.ray, &distance), c.hits);
        // The distance pointer is optional, and leaving it out must not change the answer.
        EXPECT_EQ(box.IntersectRay(c.ray), c.hits);
        if (c.hits) {
            EXPECT_NEAR(distance, c.distance, 1e-4f);
        }
    }
}

// Distances along a ray are in world units because the direction is brought to length one:
// GetPoint(2) moves z from 3 to 5, not to 13. A default ray points forward, so its direction is
// usable as it is.
TEST(Ray, NormalisesItsDirection) {
    const Ray ray({1, 2, 3}, {0, 0, 5});
    EXPECT_VEC3_NEAR(ray.direction, Vectors::forward, 1e-6f);
    EXPECT_VEC3_NEAR(ray.GetPoint(2), Vector3(1, 2, 5), 1e-6f);
    EXPECT_VEC3_NEAR(Ray().direction, Vectors::forward, 0.0f);
}

// Unlike the box rows, every row has its enter value checked, misses included.
struct PlaneRayCase {
    std::string name;
    Ray ray;
    bool hits;
    float enter;
};

// The plane is y = 1. The slanted ray has to drop 2, and its normalised direction drops 1 /
// sqrt(2) per unit, so it travels 2 * sqrt(2). A plane behind the origin is a miss but still
// reports its negative distance, -4, whereas a parallel ray reports 0 even when it lies in the
// plane.
TEST(PlaneRaycast, HitParallelAndBehind) {
    const Plane ground(Vectors::up, Vector3(0, 1, 0));
    const std::vector<PlaneRayCase> cases = {
        {"down onto it", Ray({0, 5, 0}, Vectors::down), true, 4},
        {"slanted", Ray({0, 3, 0}, {0, -1, 1}), true, 2 * 1.41421356f},
        {"from below going up", Ray({0, -1, 0}, Vectors::up), true, 2},
        {"parallel above", Ray({0, 5, 0}, Vectors::forward), false, 0},
        {"parallel in the plane", Ray({0, 1, 0}, Vectors::right), false, 0},
        {"plane behind", Ray({0, 5, 0}, Vectors::up), false, -4},
    };
    for (const PlaneRayCase& c : cases) {
        SCOPED_TRACE(c.name);
        // No row expects this value, so it proves that Raycast writes enter on a miss as well.
        float enter = 123.0f;
        EXPECT_EQ(ground.Raycast(c.ray, enter), c.hits);
        EXPECT_NEAR(enter, c.enter, 1e-5f);
    }
}

TEST(PlaneQueries, DistanceSideAndClosestPoint) {
    // Clockwise seen from above in this left-handed frame, so the normal points up.
    const Plane plane(Vector3(0, 2, 0), Vector3(0, 2, 1), Vector3(1, 2, 0));
    EXPECT_VEC3_NEAR(plane.normal, Vectors::up, 1e-6f);
    EXPECT_NEAR(plane.GetDistanceToPoint({3, 5, 3}), 3, 1e-6f);
    EXPECT_NEAR(plane.GetDistanceToPoint({3, 0, 3}), -2, 1e-6f);
    EXPECT_TRUE(plane.GetSide({0, 2.5f, 0}));
    EXPECT_FALSE(plane.GetSide({0, 1.5f, 0}));
    EXPECT_VEC3_NEAR(plane.ClosestPointOnPlane({4, -7, 1}), Vector3(4, 2, 1), 1e-5f);
    // The second constructor normalises the normal but takes the distance as given, without
    // dividing it by the length 3. That distance is the signed distance of the origin from the
    // plane, so this plane is z = -2.
    const Plane tilted(Vector3(0, 0, 3), 2.0f);
    EXPECT_VEC3_NEAR(tilted.normal, Vectors::forward, 1e-6f);
    EXPECT_NEAR(tilted.GetDistanceToPoint(Vectors::zero), 2, 1e-6f);
}

struct RectPointCase {
    Vector2 point;
    bool inside;
};

// The fields are x, y, width and height, so the rectangle spans 10 to 40 by 20 to 60. With the
// maximum edges left out, rectangles laid side by side never both claim a point on their common
// edge.
TEST(RectContains, IncludesMinimumEdgesAndExcludesMaximumEdges) {
    const Rect rect{10, 20, 30, 40};
    const std::vector<RectPointCase> cases = {
        {{10, 20}, true},  {{25, 40}, true},     {{39.99f, 59.99f}, true}, {{40, 30}, false},
        {{20, 60}, false}, {{9.99f, 30}, false}, {{20, 19.99f}, false},    {{40, 60}, false},
    };
    for (const RectPointCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.point));
        EXPECT_EQ(rect.Contains(c.point), c.inside);
    }
}

// MinMaxRect takes the two corners as xMin, yMin, xMax, yMax, unlike the brace form, which takes a
// position and a size.
TEST(RectGeometry, EdgesOverlapsAndNormalisedPoints) {
    const Rect rect = Rect::MinMaxRect(-1, 2, 3, 8);
    EXPECT_EQ(rect.width, 4);
    EXPECT_EQ(rect.height, 6);
    EXPECT_EQ(rect.xMax(), 3);
    EXPECT_EQ(rect.yMin(), 2);
    EXPECT_EQ(rect.center(), Vector2(1, 5));
    EXPECT_EQ(rect.position(), Vector2(-1, 2));
    EXPECT_EQ(rect.size(), Vector2(4, 6));

    // This one spans 2 to 7 by 7 to 12, so the shared area is the unit square from (2,7) to (3,8).
    EXPECT_TRUE(rect.Overlaps(Rect{2, 7, 5, 5}));
    EXPECT_FALSE(rect.Overlaps(Rect{3, 2, 1, 1}));  // only touching
    EXPECT_FALSE(rect.Overlaps(Rect{-5, 0, 2, 20}));

    // The mapping is minimum plus fraction times size: -1 + 0.5 * 4 = 1 and 2 + 0.25 * 6 = 3.5.
    // Both directions clamp, so fractions beyond 0 to 1 land on an edge and outside points map to
    // 0 or 1.
    EXPECT_EQ(Rect::NormalizedToPoint(rect, {0.5f, 0.25f}), Vector2(1, 3.5f));
    EXPECT_EQ(Rect::NormalizedToPoint(rect, {2, -1}), Vector2(3, 2));
    EXPECT_EQ(Rect::PointToNormalized(rect, {1, 3.5f}), Vector2(0.5f, 0.25f));
    EXPECT_EQ(Rect::PointToNormalized(rect, {9, -9}), Vector2(1, 0));
}

}  // namespace
}  // namespace engine
