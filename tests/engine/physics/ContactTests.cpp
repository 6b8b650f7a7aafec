/*
 * Checks which contact and trigger hooks the physics engine raises, on which objects and in which
 * fixed steps. A test creates a PhysicsScene first, fills it with bodies and colliders, and adds a
 * HookLog to an object whose hooks it wants to hear. Stepping the scene drives the simulation, the
 * hooks append entries in the order they arrive, and the test reads counts, steps and partner
 * names back afterwards. Logs are attached before the first step, since a hook raised earlier
 * would go unrecorded.
 */
#include "PhysicsScene.h"

#include "engine/core/Time.h"
#include "engine/physics/Collision.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace physics_tests {
namespace {

// Writes down every contact and trigger hook with the fixed step it came in.
class HookLog : public Behaviour {
public:
    struct Entry {
        std::string hook;
        std::string other;
        int step;
        Vector3 relativeVelocity;
        Vector3 impulse;
    };
    std::vector<Entry> entries;

    int Count(const std::string& hook) const {
        int count = 0;
        for (const Entry& entry : entries) {
            count += entry.hook == hook ? 1 : 0;
        }
        return count;
    }
    // A step appears once per matching entry, so two partners staying in the same step would give
    // a repeated number and fail Contiguous.
    std::vector<int> StepsOf(const std::string& hook) const {
        std::vector<int> steps;
        for (const Entry& entry : entries) {
            if (entry.hook == hook) {
                steps.push_back(entry.step);
            }
        }
        return steps;
    }

    void OnCollisionEnter(const Collision& c) override { Note("CollisionEnter", c); }
    void OnCollisionStay(const Collision& c) override { Note("CollisionStay", c); }
    void OnCollisionExit(const Collision& c) override { Note("CollisionExit", c); }
    void OnTriggerEnter(Collider& other) override { Note("TriggerEnter", other); }
    void OnTriggerStay(Collider& other) override { Note("TriggerStay", other); }
    void OnTriggerExit(Collider& other) override { Note("TriggerExit", other); }

private:
    // Rounds instead of truncating, because the quotient of two floating-point times can land just
    // under a whole number: 2.9999 must count as step 3, not 2.
    int Step() const { return static_cast<int>(std::lround(Time::fixedTime() / kStep)); }
    void Note(const char* hook, const Collision& c) {
        entries.push_back({hook, c.gameObject()->name(), Step(), c.relativeVelocity, c.impulse});
    }
    void Note(const char* hook, Collider& other) {
        entries.push_back({hook, other.gameObject()->name(), Step(), Vector3(0.0f), Vector3(0.0f)});
    }
};

// Every step from the first to the last, once each.
bool Contiguous(const std::vector<int>& steps) {
    // Starts at the second element, so a single step passes. 4, 5, 6 passes, while 4, 6 (a gap)
    // and 4, 4 (a repeat) fail.
    for (size_t i = 1; i < steps.size(); ++i) {
        if (steps[i] != steps[i - 1] + 1) {
            return false;
        }
    }
    // An empty list is refused, or a hook that was not raised at all would pass as unbroken.
    return !steps.empty();
}

// The zone spans y = 4 to 6. The ball, of radius 0.25, starts clear of it at y = 8, touches it at
// a centre height of 6.25 and leaves at 3.75; there is no ground to stop it on the way.
TEST(Triggers, BallFallingThroughEntersOnceStaysEachStepAndExitsOnce) {
    PhysicsScene scene;
    BoxCollider* zone = PhysicsScene::StaticBox("Zone", Vector3(0, 5, 0), Vector3(4, 2, 4));
    zone->SetIsTrigger(true);
    auto* zoneLog = zone->gameObject()->AddComponent<HookLog>();
    Rigidbody* ball = PhysicsScene::SphereBody("Ball", Vector3(0, 8, 0), 0.25f, 1.0f);
    auto* ballLog = ball->gameObject()->AddComponent<HookLog>();
    scene.Seconds(2.0);
    for (const HookLog* log : {zoneLog, ballLog}) {
        EXPECT_EQ(log->Count("TriggerEnter"), 1);
        EXPECT_EQ(log->Count("TriggerExit"), 1);
        const std::vector<int> stays = log->StepsOf("TriggerStay");
        EXPECT_TRUE(Contiguous(stays));
        ASSERT_FALSE(stays.empty());
        // The hooks take turns: an enter in step n is followed by stays from n + 1 to m, and the
        // exit comes in m + 1. No step holds two of them for this pair.
        EXPECT_EQ(stays.front(), log->StepsOf("TriggerEnter").front() + 1);
        EXPECT_EQ(log->StepsOf("TriggerExit").front(), stays.back() + 1);
        EXPECT_EQ(log->Count("CollisionEnter"), 0);
    }
    EXPECT_EQ(zoneLog->entries.front().other, "Ball");
    EXPECT_EQ(ballLog->entries.front().other, "Zone");
}

enum class Leaving { DisableTrigger, DeactivateVisitor };

class LeavingInside : public testing::TestWithParam<Leaving> {};

// The visitor's bottom is at y = 0 and the zone spans y = 0 to 2, so the box rests inside from the
// start and would not leave by itself. The exit has to come from the disabling or deactivating
// call.
TEST_P(LeavingInside, RaisesExitOnceOnTheSideThatRemains) {
    PhysicsScene scene;
    PhysicsScene::Ground();
    BoxCollider* zone = PhysicsScene::StaticBox("Zone", Vector3(0, 1, 0), Vector3(4, 2, 4));
    zone->SetIsTrigger(true);
    auto* zoneLog = zone->gameObject()->AddComponent<HookLog>();
    Rigidbody* box = PhysicsScene::BoxBody("Visitor", Vector3(0, 0.5f, 0), Vector3(1), 1.0f);
    auto* boxLog = box->gameObject()->AddComponent<HookLog>();
    scene.Seconds(0.5);
    ASSERT_EQ(zoneLog->Count("TriggerEnter"), 1);
    HookLog* remaining = nullptr;
    if (GetParam() == Leaving::DisableTrigger) {
        zone->SetEnabled(false);
        remaining = boxLog;
    } else {
        box->gameObject()->SetActive(false);
        remaining = zoneLog;
    }
    EXPECT_EQ(remaining->Count("TriggerExit"), 1) << "at once, inside the call";
    scene.Seconds(0.5);
    EXPECT_EQ(remaining->Count("TriggerExit"), 1);
    EXPECT_EQ(remaining->Count("TriggerEnter"), 1);
}

INSTANTIATE_TEST_SUITE_P(Ways, LeavingInside,
                         testing::Values(Leaving::DisableTrigger, Leaving::DeactivateVisitor));

// The carrier has no Rigidbody and is moved by its transform alone, from x = -5 in 100 moves of
// 0.1 to x = 5, past the target at x = 0. The target floats without gravity, so it is still there
// when the sensor arrives.
TEST(Triggers, TriggerCarriedByAMovingParentReports) {
    PhysicsScene scene;
    Rigidbody* target = PhysicsScene::SphereBody("Target", Vector3(0, 1, 0), 0.3f, 1.0f);
    target->SetUseGravity(false);
    GameObject* carrier = GameObject::Create("Carrier");
    carrier->transform().SetPosition(Vector3(-5, 1, 0));
    GameObject* sensor = GameObject::Create("Sensor");
    sensor->transform().SetParent(&carrier->transform(), false);
    sensor->AddComponent<BoxCollider>()->SetIsTrigger(true);
    auto* targetLog = target->gameObject()->AddComponent<HookLog>();
    for (int i = 0; i < 100; ++i) {
        carrier->transform().Translate(Vector3(0.1f, 0, 0));
        scene.Steps(1);
    }
    EXPECT_EQ(targetLog->Count("TriggerEnter"), 1);
    EXPECT_EQ(targetLog->Count("TriggerExit"), 1);
    EXPECT_EQ(targetLog->entries.front().other, "Sensor");
}

// A zone that excludes some layers hears only visitors on the others, also
// when the mask changes while a visitor is inside; solid contacts obey it too.
TEST(Triggers, ExcludedLayersAreNeitherOverlappedNorTouched) {
    constexpr int kIgnoredLayer = 3;
    constexpr int kHeardLayer = 6;
    PhysicsScene scene;
    BoxCollider* zone = PhysicsScene::StaticBox("Zone", Vector3(0, 1, 0), Vector3(6, 2, 6));
    zone->SetIsTrigger(true);
    // Bit 6 alone is clear in the mask: 1 << 6 is 64 and its complement sets the other 31 bits, so
    // just the heard layer gets through.
    zone->SetExcludeLayers(~(int32_t{1} << kHeardLayer));
    auto* zoneLog = zone->gameObject()->AddComponent<HookLog>();
    Rigidbody* ignored = PhysicsScene::SphereBody("Ignored", Vector3(-1, 1, 0), 0.3f, 1.0f);
    Rigidbody* heard = PhysicsScene::SphereBody("Heard", Vector3(1, 1, 0), 0.3f, 1.0f);
    ignored->gameObject()->SetLayer(kIgnoredLayer);
    heard->gameObject()->SetLayer(kHeardLayer);
    for (Rigidbody* body : {ignored, heard}) {
        body->SetUseGravity(false);
    }
    scene.Steps(5);
    ASSERT_EQ(zoneLog->Count("TriggerEnter"), 1);
    EXPECT_EQ(zoneLog->entries.front().other, "Heard");
    for (const HookLog::Entry& entry : zoneLog->entries) {
        EXPECT_NE(entry.other, "Ignored") << entry.hook;
    }
    // The ignored body already hangs inside the zone and does not move, so its enter has to come
    // from the mask change alone.
    zone->SetExcludeLayers(0);
    scene.Steps(5);
    int ignoredEnters = 0;
    for (const HookLog::Entry& entry : zoneLog->entries) {
        ignoredEnters += entry.hook == "TriggerEnter" && entry.other == "Ignored" ? 1 : 0;
    }
    EXPECT_EQ(ignoredEnters, 1) << "heard once no layer is excluded";

    // A solid floor that excludes the ignored layer lets that body fall through.
    BoxCollider* floor = PhysicsScene::StaticBox("Floor", Vector3(0, -3, 0), Vector3(20, 1, 20));
    // The floor spans y = -3.5 to -2.5. The heard sphere comes to rest near -2.5 + 0.3 = -2.2,
    // above the -3 limit, while a centre below -4 means the ignored one has cleared the underside.
    floor->SetExcludeLayers(int32_t{1} << kIgnoredLayer);
    for (Rigidbody* body : {ignored, heard}) {
        body->SetUseGravity(true);
    }
    scene.Seconds(2.0);
    EXPECT_GT(heard->transform().position().y, -3.0f) << "stands on the floor";
    EXPECT_LT(ignored->transform().position().y, -4.0f) << "passed through it";
}

TEST(Collisions, RestingBoxEntersOnceAndStaysEachStep) {
    PhysicsScene scene;
    PhysicsScene::Ground();
    Rigidbody* box = PhysicsScene::BoxBody("Box", Vector3(0, 1, 0), Vector3(1), 1.0f);
    auto* log = box->gameObject()->AddComponent<HookLog>();
    scene.Seconds(1.5);
    EXPECT_EQ(log->Count("CollisionEnter"), 1);
    EXPECT_EQ(log->Count("CollisionExit"), 0);
    EXPECT_TRUE(Contiguous(log->StepsOf("CollisionStay")));
    // Contiguous would also accept stays that end early, so the count shows that they go on at
    // rest: 1.5 s is 75 steps of 0.02 s, less those spent falling half a metre.
    EXPECT_GT(log->Count("CollisionStay"), 40);
    EXPECT_EQ(log->entries.front().other, "Ground");
}

// The surfaces start 3 m apart and close at 3 + 2 = 5 m/s, so they meet after 0.6 s. Each side
// sees the other's velocity minus its own: -5 along x for the left sphere, +5 for the right.
TEST(Collisions, HeadOnHitReportsTheClosingSpeedOnBothSides) {
    PhysicsScene scene;
    Rigidbody* left = PhysicsScene::SphereBody("Left", Vector3(-2, 0, 0), 0.5f, 1.0f);
    Rigidbody* right = PhysicsScene::SphereBody("Right", Vector3(2, 0, 0), 0.5f, 2.0f);
    const Vector3 leftVelocity(3, 0, 0);
    const Vector3 rightVelocity(-2, 0, 0);
    for (Rigidbody* body : {left, right}) {
        body->SetUseGravity(false);
    }
    left->SetVelocity(leftVelocity);
    right->SetVelocity(rightVelocity);
    auto* leftLog = left->gameObject()->AddComponent<HookLog>();
    auto* rightLog = right->gameObject()->AddComponent<HookLog>();
    scene.Seconds(1.0);
    ASSERT_EQ(leftLog->Count("CollisionEnter"), 1);
    ASSERT_EQ(rightLog->Count("CollisionEnter"), 1);
    const Vector3 seenByLeft = leftLog->entries.front().relativeVelocity;
    const Vector3 seenByRight = rightLog->entries.front().relativeVelocity;
    EXPECT_NEAR(seenByLeft.x, (rightVelocity - leftVelocity).x, 1e-3f);
    EXPECT_NEAR(seenByRight.x, (leftVelocity - rightVelocity).x, 1e-3f);
    EXPECT_EQ(leftLog->entries.front().other, "Right");
    EXPECT_GE(leftLog->Count("CollisionExit"), 1);
    // The impulses the contact reported add up to each side's change of momentum.
    Vector3 onLeft(0.0f);
    // Sums over the enter, stay and exit entries alike, because a hit can be resolved over more
    // than one step.
    for (const auto& entry : leftLog->entries) {
        onLeft += entry.impulse;
    }
    const Vector3 leftChange = (left->velocity() - leftVelocity) * left->mass();
    EXPECT_NEAR(onLeft.x, leftChange.x, 0.05f * std::abs(leftChange.x));
    EXPECT_LT(onLeft.x, 0.0f);
}

// The runner has a collider but no Rigidbody, so it belongs to the sled's body; both undersides
// start at y = 0.75 and land together. The sled's log hears both enters, and the ground's log
// tells them apart, since the contact names the object that holds the collider.
TEST(Collisions, EachColliderPairOfACompoundBodyIsReportedSeparately) {
    PhysicsScene scene;
    PhysicsScene::Ground();
    Rigidbody* sled = PhysicsScene::BoxBody("Sled", Vector3(0, 1, 0), Vector3(0.5f), 2.0f);
    GameObject* runner = GameObject::Create("Runner");
    runner->transform().SetParent(&sled->transform(), false);
    runner->transform().SetLocalPosition(Vector3(2, 0, 0));
    runner->AddComponent<BoxCollider>()->SetSize(Vector3(0.5f));
    auto* log = sled->gameObject()->AddComponent<HookLog>();
    auto* groundLog = GameObject::Find("Ground")->AddComponent<HookLog>();
    scene.Seconds(1.5);
    EXPECT_EQ(log->Count("CollisionEnter"), 2) << "the sled's box and the runner's box";
    EXPECT_EQ(groundLog->Count("CollisionEnter"), 2);
    std::vector<std::string> touching;
    for (const auto& entry : groundLog->entries) {
        if (entry.hook == "CollisionEnter") {
            touching.push_back(entry.other);
        }
    }
    std::sort(touching.begin(), touching.end());
    EXPECT_EQ(touching, (std::vector<std::string>{"Runner", "Sled"}));
}

TEST(Collisions, BodyWithoutCollisionDetectionFallsThroughSilently) {
    PhysicsScene scene;
    PhysicsScene::Ground();
    Rigidbody* ghost = PhysicsScene::BoxBody("Ghost", Vector3(0, 1, 0), Vector3(1), 1.0f);
    ghost->SetDetectCollisions(false);
    auto* log = ghost->gameObject()->AddComponent<HookLog>();
    scene.Seconds(1.0);
    EXPECT_LT(ghost->transform().position().y, -2.0f);
    EXPECT_TRUE(log->entries.empty());
}

}  // namespace
}  // namespace physics_tests
