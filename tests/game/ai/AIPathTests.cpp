/*
 * Checks how a path turns a distance along its waypoints into a position, direction and speed
 * limit, for looped, open and degenerate routes. MakePath creates the path and its waypoint
 * objects inside a headless world, which each test using it has to set up first. The expected
 * values follow from a square with 10 m sides or from points on a straight line, so they can be
 * worked out by hand.
 */
#include "game/ai/AIPath.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using engine::Vector3;

// Waypoints beyond the end of limits get 10. The zone widths 1 and 2 differ, so a mix-up of left
// and right would show.
game::AIPath* MakePath(const std::vector<Vector3>& positions, bool looped,
                       const std::vector<float>& limits = {}) {
    engine::GameObject* object = engine::GameObject::Create("Path");
    auto* path = object->AddComponent<game::AIPath>();
    path->LoopedPath = looped;
    std::vector<game::WaypointData> waypoints;
    for (size_t i = 0; i < positions.size(); ++i) {
        engine::GameObject* point = engine::GameObject::Create("Waypoint");
        point->transform().SetPosition(positions[i]);
        const float limit = i < limits.size() ? limits[i] : 10.0f;
        waypoints.push_back({&point->transform(), 1.0f, 2.0f, limit});
    }
    path->SetWaypoints(std::move(waypoints));
    return path;
}

// The four corners are 10 m apart. A looped path adds the closing side and is 40 m long, an open
// one 30 m.
const std::vector<Vector3> kSquare = {{0, 0, 0}, {0, 0, 10}, {10, 0, 10}, {10, 0, 0}};

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(AIPath, LoopedSquareWrapsAtItsLength) {
    testing_support::HeadlessWorld world;
    game::AIPath* path = MakePath(kSquare, true);
    EXPECT_FLOAT_EQ(path->Length(), 40.0f);
    // 45 is one length of 40 plus 5, and -35 is 5 less one length, so both must land on the point
    // at 5.
    ExpectNear(path->GetRoutePoint(45.0f).Position, path->GetRoutePoint(5.0f).Position);
    ExpectNear(path->GetRoutePoint(-35.0f).Position, path->GetRoutePoint(5.0f).Position);
    for (int i = 0; i < 4; ++i) {
        ExpectNear(path->GetRoutePoint(10.0f * static_cast<float>(i)).Position,
                   kSquare[static_cast<size_t>(i)]);
    }
}

TEST(AIPath, OpenPathHoldsItsLastWaypointBeyondItsLength) {
    testing_support::HeadlessWorld world;
    game::AIPath* path = MakePath(kSquare, false);
    EXPECT_FLOAT_EQ(path->Length(), 30.0f);
    for (float dist : {30.0f, 31.0f, 500.0f}) {
        ExpectNear(path->GetRoutePoint(dist).Position, kSquare.back());
    }
    EXPECT_EQ(path->GetLastPoint()->position(), kSquare.back());
}

TEST(AIPath, SpeedLimitsAreCappedAndBlended) {
    testing_support::HeadlessWorld world;
    // The limits fall at 0, 10, 20 and 30 m. 200 is capped to 150 and -5 raised to 0, while 15 m
    // lies halfway between the limits 10 and 20 and gives 15.
    game::AIPath* path = MakePath(kSquare, true, {200.0f, 10.0f, 20.0f, -5.0f});
    EXPECT_FLOAT_EQ(path->GetRoutePoint(0.0f).SpeedLimit, 150.0f);
    EXPECT_FLOAT_EQ(path->GetRoutePoint(15.0f).SpeedLimit, 15.0f);
    EXPECT_FLOAT_EQ(path->GetRoutePoint(30.0f).SpeedLimit, 0.0f);
    const game::RoutePoint middle = path->GetRoutePoint(5.0f);
    EXPECT_FLOAT_EQ(middle.OvertakeZoneLeft, 1.0f);
    EXPECT_FLOAT_EQ(middle.OvertakeZoneRight, 2.0f);
}

TEST(AIPath, DirectionRunsAlongTheRoute) {
    testing_support::HeadlessWorld world;
    game::AIPath* path = MakePath({{0, 0, 0}, {0, 0, 10}, {0, 0, 20}, {0, 0, 30}}, false);
    // With evenly spaced points on one line the curve is the line itself, so the exact position is
    // known.
    const game::RoutePoint point = path->GetRoutePoint(15.0f);
    ExpectNear(point.Position, {0, 0, 15});
    ExpectNear(point.Direction, {0, 0, 1});
}

// Too few waypoints, or all in one place: the answers stay finite and the
// cache is never read out of range.
TEST(AIPath, DegeneratePathsAnswerFinitePoints) {
    testing_support::HeadlessWorld world;
    struct Case {
        std::vector<Vector3> positions;
        bool looped;
        Vector3 expected;
    };
    const std::vector<Case> cases = {
        {{}, true, {0, 0, 0}},
        {{{3, 0, 4}}, true, {3, 0, 4}},
        {{{3, 0, 4}}, false, {3, 0, 4}},
        {{{2, 0, 2}, {2, 0, 2}, {2, 0, 2}}, true, {2, 0, 2}},
    };
    // A length of zero is the hard case, since wrapping a distance by zero gives NaN.
    for (const Case& c : cases) {
        game::AIPath* path = MakePath(c.positions, c.looped);
        EXPECT_FLOAT_EQ(path->Length(), 0.0f);
        // The start, a distance past the end, a negative one and a huge one must all give the same
        // point.
        for (float dist : {0.0f, 7.5f, -3.0f, 1e9f}) {
            const game::RoutePoint point = path->GetRoutePoint(dist);
            EXPECT_TRUE(std::isfinite(point.Position.x) && std::isfinite(point.Position.z));
            ExpectNear(point.Position, c.expected);
        }
    }
}

TEST(AIPath, CatmullRomPassesThroughItsInnerPoints) {
    const Vector3 p0{0, 0, 0}, p1{1, 0, 0}, p2{2, 1, 0}, p3{3, 1, 0};
    // p0 and p3 only shape the curve; it starts at p1 for 0 and ends at p2 for 1.
    ExpectNear(game::AIPath::CatmullRom(p0, p1, p2, p3, 0.0f), p1);
    ExpectNear(game::AIPath::CatmullRom(p0, p1, p2, p3, 1.0f), p2);
}

TEST(AIPath, FirstPathIsTheFirstAliveOne) {
    testing_support::HeadlessWorld world;
    game::AIPath* first = MakePath(kSquare, true);
    game::AIPath* second = MakePath(kSquare, true);
    EXPECT_EQ(game::AIPath::FirstPath(), first);
    // Destroys the object within the call, so the second path must be found without a step of the
    // world.
    engine::Object::DestroyImmediate(first->gameObject());
    EXPECT_EQ(game::AIPath::FirstPath(), second);
}

}  // namespace
