/*
 * Checks the physics queries (rays, sphere casts, overlaps) against a known column of objects.
 * QueryScene builds that column, and NameOf turns a hit into an object name, so that results can
 * be compared with plain strings. Tables of cases vary the origin, reach, layer mask and trigger
 * handling. The last test uses a scene of its own to check that queries see transforms changed
 * since the last step.
 */
#include "PhysicsScene.h"

#include "engine/core/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/WheelCollider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

namespace physics_tests {
namespace {

constexpr int kOwnLayer = 8;

// Along the vertical line x = 0, from the top: a box on layer 8 (y 9..10), a
// trigger (y 7..8), a box on "Ignore Raycast" (y 5..6), a wheel on a
// collider-less body (at y 3.5) and the ground (top at y 0).
class QueryScene : public PhysicsScene {
public:
    // The positions are box centres with edges of 1 m, so a box at 9.5 fills y from 9 to 10.
    // Moving one changes the expected results in the tables below.
    QueryScene() {
        Ground();
        StaticBox("OwnLayer", Vector3(0, 9.5f, 0), Vector3(1))->gameObject()->SetLayer(kOwnLayer);
        StaticBox("Trigger", Vector3(0, 7.5f, 0), Vector3(1))->SetIsTrigger(true);
        StaticBox("Ignored", Vector3(0, 5.5f, 0), Vector3(1))
            ->gameObject()
            ->SetLayer(LayerMask::kIgnoreRaycastLayer);
        GameObject* car = GameObject::Create("Car");
        car->transform().SetPosition(Vector3(0, 3.5f, 0));
        // Kinematic, so the car does not fall out of its place in the column.
        car->AddComponent<Rigidbody>()->SetIsKinematic(true);
        car->AddComponent<WheelCollider>();
        Steps(1);
    }
};

// Gives an empty name for a hit without a collider instead of following a null pointer.
std::string NameOf(const RaycastHit& hit) {
    return hit.collider != nullptr ? hit.collider->gameObject()->name() : "";
}

struct RayCase {
    // Becomes the test's name, so it must be unique in the table and use letters, digits and
    // underscores only.
    const char* label;
    Vector3 origin;
    float maxDistance;
    int32_t mask;
    QueryTriggerInteraction triggers;
    // Empty when nothing should be hit.
    std::string expected;
};

class Raycasts : public testing::TestWithParam<RayCase> {};

TEST_P(Raycasts, HitWhatTheirFilterLetsThrough) {
    QueryScene scene;
    const RayCase& c = GetParam();
    RaycastHit hit;
    const bool found =
        Physics::Raycast(c.origin, Vector3(0, -1, 0), hit, c.maxDistance, c.mask, c.triggers);
    // The name is read only after a hit; a miss counts as the empty string that the table uses for
    // "nothing".
    EXPECT_EQ(found ? NameOf(hit) : "", c.expected);
    if (found) {
        // The ray points straight down, so the distance is the drop in y. The things it may hit
        // have level tops, hence the normal of (0, 1, 0).
        EXPECT_NEAR(hit.distance, c.origin.y - hit.point.y, 1e-3f);
        EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
        EXPECT_EQ(hit.transform(), &hit.collider->transform());
    }
}

constexpr auto kAll = LayerMask::kAllLayers;
constexpr auto kDefault = LayerMask::kDefaultQueryMask;
constexpr auto kIgnore = QueryTriggerInteraction::Ignore;
constexpr auto kCollide = QueryTriggerInteraction::Collide;

// kDefault leaves out the "Ignore Raycast" layer: with the trigger ignored as well, a ray from y =
// 8.8 falls through to the ground. A ray that starts inside a box, at y = 9.5, does not report
// that box but the next one its filter allows. The case too_short reaches from 4.5 down to 0.5 and
// ends above the ground. ~(1 << kOwnLayer) keeps each layer but 8, so from far above the "Ignored"
// box is met first.
INSTANTIATE_TEST_SUITE_P(
    Table, Raycasts,
    testing::Values(
        RayCase{"top", Vector3(0, 20, 0), Physics::kInfinity, kDefault, kIgnore, "OwnLayer"},
        RayCase{"mask_skips_layer", Vector3(0, 20, 0), Physics::kInfinity,
                kDefault & ~(1 << kOwnLayer), kIgnore, "Ground"},
        RayCase{"trigger_reported", Vector3(0, 8.8f, 0), 100.0f, kDefault, kCollide, "Trigger"},
        RayCase{"trigger_ignored", Vector3(0, 8.8f, 0), 100.0f, kDefault, kIgnore, "Ground"},
        RayCase{"ignore_raycast_layer_all_mask", Vector3(0, 6.8f, 0), 100.0f, kAll, kIgnore,
                "Ignored"},
        RayCase{"starts_inside", Vector3(0, 9.5f, 0), 100.0f, kAll, kIgnore, "Ignored"},
        RayCase{"wheel_never_hit", Vector3(0, 4.5f, 0), 100.0f, kAll, kIgnore, "Ground"},
        RayCase{"too_short", Vector3(0, 4.5f, 0), 4.0f, kAll, kIgnore, ""},
        RayCase{"infinite_from_far", Vector3(0, 5000, 0), Physics::kInfinity, ~(1 << kOwnLayer),
                kIgnore, "Ignored"}),
    [](const testing::TestParamInfo<RayCase>& info) { return std::string(info.param.label); });

TEST(Queries, RaycastAllReturnsEveryHitNearestFirst) {
    QueryScene scene;
    // With all layers and triggers let in, the wheel is the one object in the column missing from
    // the result.
    const auto hits = Physics::RaycastAll(Vector3(0, 20, 0), Vector3(0, -1, 0), Physics::kInfinity,
                                          kAll, kCollide);
    std::vector<std::string> names;
    for (const RaycastHit& hit : hits) {
        names.push_back(NameOf(hit));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"OwnLayer", "Trigger", "Ignored", "Ground"}));
    // Room for two of the four hits: the call must stop at the size of the array, return that
    // count and keep the nearest ones.
    std::array<RaycastHit, 2> room;
    ASSERT_EQ(Physics::RaycastNonAlloc(Vector3(0, 20, 0), Vector3(0, -1, 0), room,
                                       Physics::kInfinity, kAll, kCollide),
              2);
    EXPECT_EQ(NameOf(room[0]), "OwnLayer");
    EXPECT_EQ(NameOf(room[1]), "Trigger");
}

TEST(Queries, SphereCastStopsWhereTheSphereTouches) {
    QueryScene scene;
    RaycastHit hit;
    const float radius = 0.5f;
    // The sphere's centre goes down the line x = 0.8, which misses the box (x up to 0.5) by 0.3,
    // less than the radius. A thin ray there would pass it by.
    ASSERT_TRUE(Physics::SphereCast(Vector3(0.8f, 20, 0), radius, Vector3(0, -1, 0), hit));
    EXPECT_EQ(NameOf(hit), "OwnLayer");
    // The sphere meets the box's top edge (y 10, x 0.5), 0.3 to the side of
    // its centre; the collision margin rounds that edge by a few centimetres.
    EXPECT_NEAR(hit.point.y, 10.0f, 0.03f);
    // At the touch the centre is sqrt(0.25 - 0.09) = 0.4 above the edge, at y = 10.4, so the
    // sphere has travelled 9.6.
    EXPECT_NEAR(hit.distance, 20.0f - 10.0f - std::sqrt(radius * radius - 0.3f * 0.3f), 0.03f);
}

struct OverlapCase {
    const char* label;
    Vector3 center;
    float radius;
    QueryTriggerInteraction triggers;
    // Must be in alphabetical order, as the test sorts the names it finds before comparing.
    std::vector<std::string> expected;
};

class Overlaps : public testing::TestWithParam<OverlapCase> {};

TEST_P(Overlaps, FindEachTouchedColliderOnce) {
    QueryScene scene;
    const OverlapCase& c = GetParam();
    std::vector<std::string> names;
    for (Collider* collider : Physics::OverlapSphere(c.center, c.radius, kDefault, c.triggers)) {
        names.push_back(collider->gameObject()->name());
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, c.expected);
    // The yes-or-no query has to agree with the list for the same sphere and filter.
    EXPECT_EQ(Physics::CheckSphere(c.center, c.radius, kDefault, c.triggers), !c.expected.empty());
    // The vector holds half extents. For a radius of 0.7 they are 0.56, so around y = 8.5 the box
    // spans 7.94 to 9.06 and still reaches the trigger below and the box above. Only the number of
    // results is compared.
    const auto boxed = Physics::OverlapBox(c.center, Vector3(c.radius * 0.8f),
                                           Quaternion(1, 0, 0, 0), kDefault, c.triggers);
    EXPECT_EQ(boxed.size(), c.expected.size());
}

// A sphere of radius 0.7 at y = 8.5 covers 7.8 to 9.2 and so bridges the 1 m gap between the
// trigger's top at 8 and the upper box's underside at 9.
INSTANTIATE_TEST_SUITE_P(
    Table, Overlaps,
    testing::Values(
        OverlapCase{"between_trigger_and_top",
                    Vector3(0, 8.5f, 0),
                    0.7f,
                    kCollide,
                    {"OwnLayer", "Trigger"}},
        OverlapCase{"trigger_ignored", Vector3(0, 8.5f, 0), 0.7f, kIgnore, {"OwnLayer"}},
        OverlapCase{"ignore_raycast_not_in_default", Vector3(0, 5.5f, 0), 0.6f, kIgnore, {}},
        OverlapCase{"empty_air", Vector3(10, 20, 10), 1.0f, kCollide, {}}),
    [](const testing::TestParamInfo<OverlapCase>& info) { return std::string(info.param.label); });

TEST(Queries, SyncTransformsLetsQueriesSeeMovesMadeThisFrame) {
    PhysicsScene scene;
    Rigidbody* body = PhysicsScene::BoxBody("Body", Vector3(0, 0, 0), Vector3(1), 1.0f);
    // Kinematic, so that neither gravity nor the overlap with the wall moves it during the step.
    body->SetIsKinematic(true);
    BoxCollider* wall = PhysicsScene::StaticBox("Wall", Vector3(0, 0, 0), Vector3(1));
    scene.Steps(1);
    body->transform().SetPosition(Vector3(10, 0, 0));
    wall->transform().SetPosition(Vector3(-10, 0, 0));
    // Brings both moves into the physics world without a step. One is a body and the other a plain
    // collider, so both kinds are covered.
    Physics::SyncTransforms();
    RaycastHit hit;
    for (float x : {10.0f, -10.0f}) {
        ASSERT_TRUE(Physics::Raycast(Vector3(x, 5, 0), Vector3(0, -1, 0), hit)) << "at " << x;
        EXPECT_NEAR(hit.point.y, 0.5f, 1e-3f);
    }
    // The place where both started must be empty now, so no stale copy is left behind.
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 5, 0), Vector3(0, -1, 0), hit));
}

}  // namespace
}  // namespace physics_tests
