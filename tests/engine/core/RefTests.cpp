/*
 * Checks that a Ref turns null by itself when its target goes away, whichever way that happens:
 * deferred destruction, immediate destruction of one component, or a scene change. Marker stores
 * itself in a static Ref on Awake, which gives the scene tests a reference that outlives the
 * scene. Those tests register small scenes, load the first directly through the runtime, then
 * request the second and step one frame before looking at the static.
 */
#include "support/HeadlessWorld.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

using engine::GameObject;
using engine::Object;
using engine::Ref;
using testing_support::HeadlessWorld;

namespace {

class Marker : public engine::Behaviour {
public:
    // A static kept across scene loads, as single-instance services do.
    static Ref<Marker> instance;
    // The latest Marker to wake overwrites the static, so each scene test sees the instance its
    // own scene created.
    void Awake() override { instance = this; }
};

Ref<Marker> Marker::instance;

TEST(Ref, ReadsNullOnceTheTargetIsDestroyed) {
    HeadlessWorld world;
    GameObject* object = GameObject::Create("Target");
    Ref<GameObject> objectRef = object;
    Ref<Marker> componentRef = object->AddComponent<Marker>();
    // A Ref to a derived type converts to a Ref to its base, and the copy must also notice the
    // destruction.
    Ref<engine::Behaviour> baseRef = componentRef;

    Object::Destroy(object);
    EXPECT_TRUE(objectRef) << "destruction waits for the end of the frame";
    world.Step();

    EXPECT_FALSE(objectRef);
    EXPECT_EQ(componentRef.get(), nullptr);
    EXPECT_EQ(baseRef, nullptr);
}

TEST(Ref, ComponentRefReadsNullWhenOnlyTheComponentIsDestroyed) {
    HeadlessWorld world;
    GameObject* object = GameObject::Create("Target");
    Ref<Marker> componentRef = object->AddComponent<Marker>();
    // Immediate destruction shows in the Ref without a Step, and the owning object stays findable.
    Object::DestroyImmediate(componentRef.get());
    EXPECT_FALSE(componentRef);
    EXPECT_EQ(GameObject::Find("Target"), object);
}

TEST(Ref, StaticRefReadsNullAfterTheSceneThatHeldItIsReplaced) {
    HeadlessWorld world;
    engine::SceneManager::RegisterScene(20, "with-marker", [](engine::Scene&) {
        GameObject::Create("Holder")->AddComponent<Marker>();
    });
    engine::SceneManager::RegisterScene(21, "empty", [](engine::Scene&) {});
    // The first scene is usable as soon as this call returns, with its Marker already awake, so no
    // Step is needed before the assertion.
    ASSERT_TRUE(world.runtime().LoadFirstScene(20));
    ASSERT_TRUE(Marker::instance);

    engine::SceneManager::LoadScene(21);
    world.Step();
    EXPECT_FALSE(Marker::instance);
}

TEST(Ref, StaticRefToAPersistentObjectSurvivesASceneLoad) {
    HeadlessWorld world;
    engine::SceneManager::RegisterScene(22, "persistent-marker", [](engine::Scene&) {
        GameObject* holder = GameObject::Create("Holder");
        holder->AddComponent<Marker>();
        Object::DontDestroyOnLoad(holder);
    });
    engine::SceneManager::RegisterScene(23, "after", [](engine::Scene&) {});
    ASSERT_TRUE(world.runtime().LoadFirstScene(22));
    engine::SceneManager::LoadScene(23);
    world.Step();
    ASSERT_TRUE(Marker::instance);
    // Marking the holder as persistent moves it into the runtime's persistent scene, which is why
    // replacing the loaded scene leaves it alive.
    EXPECT_EQ(Marker::instance->gameObject()->scene(), &world.runtime().persistentScene());
}

}  // namespace
