/*
 * Checks how objects and components are found, spawned from templates, sent animation events and
 * updated. Each test builds a fresh HeadlessWorld, creates objects inside it, and reads results
 * through the same static lookups that game code uses. Vehicle supplies a two-level hierarchy for
 * the search tests, while EventReceiver, Saboteur and Counter are behaviours whose callbacks leave
 * a trace the tests can inspect. Activity is the recurring theme: deactivating an object hides it
 * from searches unless the caller asks for inactive ones.
 */
#include "support/HeadlessWorld.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"

#include <gtest/gtest.h>

#include <string>

using engine::GameObject;
using engine::Object;
using testing_support::HeadlessWorld;

namespace {

class Engine : public engine::Behaviour {};
class Wheel : public engine::Behaviour {};

// The world is declared first because members initialise in declaration order, so it already
// exists when the two Create calls run. It is also destroyed last.
struct Vehicle {
    HeadlessWorld world;
    GameObject* body = GameObject::Create("Body");
    GameObject* wheel = GameObject::Create("Wheel");
    Vehicle() {
        body->AddComponent<Engine>();
        wheel->transform().SetParent(&body->transform());
        wheel->AddComponent<Wheel>();
        wheel->SetTag("Respawn");
    }
};

TEST(Lookup, ComponentsInSelfParentsAndChildren) {
    Vehicle v;
    EXPECT_NE(v.wheel->GetComponentInParent<Engine>(), nullptr);
    EXPECT_NE(v.body->GetComponentInChildren<Wheel>(), nullptr);
    // The count of 2 is Engine on the body plus Wheel on the child, so the search includes the
    // object it starts from.
    EXPECT_EQ(v.body->GetComponentsInChildren<engine::Behaviour>().size(), 2u);
    EXPECT_EQ(v.wheel->GetComponent<Engine>(), nullptr);

    v.wheel->SetActive(false);
    EXPECT_EQ(v.body->GetComponentInChildren<Wheel>(), nullptr);
    EXPECT_NE(v.body->GetComponentInChildren<Wheel>(true), nullptr);
}

TEST(Lookup, SceneWideFindsSkipInactiveObjectsUnlessAsked) {
    Vehicle v;
    EXPECT_EQ(Object::FindObjectOfType<Wheel>(), v.wheel->GetComponent<Wheel>());
    EXPECT_EQ(GameObject::FindWithTag("Respawn"), v.wheel);
    v.wheel->SetActive(false);
    EXPECT_EQ(Object::FindObjectOfType<Wheel>(), nullptr);
    EXPECT_NE(Object::FindObjectOfType<Wheel>(true), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("Respawn"), nullptr);
    // Searching by base type matches derived behaviours. With the wheel inactive, only Engine is
    // left.
    EXPECT_EQ(Object::FindObjectsOfType<engine::Behaviour>().size(), 1u);
}

TEST(Lookup, InstantiatePlacesTheRootUnderItsParentAtTheGivenPose) {
    Vehicle v;
    v.body->transform().SetPosition({0, 10, 0});
    engine::Template pad("Pad", [] { return GameObject::Create("Pad"); });
    GameObject* placed = Object::Instantiate(pad, engine::Vector3(1, 2, 3), engine::Euler(0, 90, 0),
                                             &v.body->transform());
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->transform().parent(), &v.body->transform());
    EXPECT_NEAR(placed->transform().position().y, 2.0f, 1e-5f);
    // The pose passed in is in world space: world y 2 under a parent at y 10 gives local y 2 - 10
    // = -8.
    EXPECT_NEAR(placed->transform().localPosition().y, -8.0f, 1e-5f);

    // A default-constructed template has nothing to build, so the result is null and an error is
    // logged.
    EXPECT_EQ(Object::Instantiate(engine::Template()), nullptr);
    EXPECT_TRUE(v.world.log().Contains(engine::LogLevel::Error, "empty template"));
}

class EventReceiver : public engine::Behaviour {
public:
    std::string received;
    void Awake() override {
        RegisterAnimationEvent(
            "ExitVehicles", [this](const std::string& argument) { received = "exit:" + argument; });
    }
};

TEST(Lookup, AnimationEventsReachTheirNamedHandlers) {
    HeadlessWorld world;
    GameObject* rider = GameObject::Create("Rider");
    auto* receiver = rider->AddComponent<EventReceiver>();
    EXPECT_TRUE(rider->SendAnimationEvent("ExitVehicles", "left"));
    EXPECT_EQ(receiver->received, "exit:left");
    EXPECT_FALSE(rider->SendAnimationEvent("Unknown"));
}

class Saboteur : public engine::Behaviour {
public:
    engine::Behaviour* disableTarget = nullptr;
    GameObject* destroyTarget = nullptr;
    void Update() override {
        if (disableTarget != nullptr) {
            disableTarget->SetEnabled(false);
        }
        if (destroyTarget != nullptr) {
            DestroyImmediate(destroyTarget);
            // Update runs on three frames here, so the pointer is cleared to keep the later ones
            // from destroying the same object again.
            destroyTarget = nullptr;
        }
    }
};

class Counter : public engine::Behaviour {
public:
    // The count lives outside the component, so the test can still read it after the component has
    // been destroyed.
    int* updates;
    explicit Counter(int* counter) : updates(counter) {}
    void Update() override { ++*updates; }
};

TEST(Lookup, ABehaviourDisabledOrDestroyedDuringUpdateIsNotUpdatedAfterwards) {
    HeadlessWorld world;
    int disabledUpdates = 0;
    int destroyedUpdates = 0;
    // The saboteur is created before its targets, and the zero counts below rely on its Update
    // coming first in the very first frame.
    auto* saboteur = GameObject::Create("Saboteur")->AddComponent<Saboteur>();
    saboteur->disableTarget = GameObject::Create("A")->AddComponent<Counter>(&disabledUpdates);
    saboteur->destroyTarget = GameObject::Create("B");
    saboteur->destroyTarget->AddComponent<Counter>(&destroyedUpdates);
    world.Step(3);
    EXPECT_EQ(disabledUpdates, 0);
    EXPECT_EQ(destroyedUpdates, 0);
    EXPECT_EQ(GameObject::Find("B"), nullptr);
}

}  // namespace
