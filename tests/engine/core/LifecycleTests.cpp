/*
 * Checks the order of component hooks when objects are created, activated, disabled, destroyed or
 * replaced by a scene load. Recorders write to a journal while the test steps a headless world
 * frame by frame, and the journal is then compared with the expected list. Tests often clear the
 * journal midway, so that the list covers only the part in question. The journal is declared
 * before the world, because hooks that run while the world shuts down still write to it.
 */
#include "HookRecorder.h"
#include "support/HeadlessWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

using core_tests::HookRecorder;
using engine::GameObject;
using engine::Object;
using engine::Template;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing_support::HeadlessWorld;

namespace {

using Journal = std::vector<std::string>;

// These journals are about the frame's hooks; fixed steps are tested elsewhere.
void NoFixedSteps() {
    // The few frames a test runs come nowhere near this step, so FixedUpdate stays out of the
    // journals.
    engine::Time::SetFixedDeltaTime(1000.0f);
}

Template RecorderTemplate(Journal& journal, bool active) {
    // The builder holds the journal by reference, so the journal has to outlive the template and
    // each object made from it.
    return Template("Recorder", [&journal, active] {
        GameObject* root = GameObject::Create("Root");
        root->AddComponent<HookRecorder>(&journal, "root");
        GameObject* child = GameObject::Create("Child");
        child->transform().SetParent(&root->transform());
        child->AddComponent<HookRecorder>(&journal, "child");
        // Objects start out active and are switched off only here, after the recorders are
        // attached. The inactive case thus relies on hooks being held back until the builder has
        // returned.
        root->SetActive(active);
        return root;
    });
}

struct LifecycleCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    // Acts on the world; returns the hooks expected in the journal afterwards.
    std::function<Journal(HeadlessWorld&, Journal&)> run;
};

const LifecycleCase kCases[] = {
    {"ActiveTemplateWakesWholeTreeInsideInstantiateThenStartsBeforeUpdate",
     [](HeadlessWorld& world, Journal& journal) {
         Object::Instantiate(RecorderTemplate(journal, true));
         // No frame has run yet, so these hooks come from within Instantiate. Each object gets
         // Awake and OnEnable as a pair, parent before child.
         EXPECT_THAT(journal,
                     ElementsAre("root:Awake", "root:OnEnable", "child:Awake", "child:OnEnable"));
         journal.clear();
         world.Step(1);
         // Every phase covers the whole tree before the next begins: both Starts, then both
         // Updates, then both LateUpdates.
         return Journal{"root:Start",   "child:Start",     "root:Update",
                        "child:Update", "root:LateUpdate", "child:LateUpdate"};
     }},
    {"InactiveTemplateGetsNoHooksUntilActivated",
     [](HeadlessWorld& world, Journal& journal) {
         GameObject* root = Object::Instantiate(RecorderTemplate(journal, false));
         world.Step(3);
         EXPECT_TRUE(journal.empty());
         root->SetActive(true);
         return Journal{"root:Awake", "root:OnEnable", "child:Awake", "child:OnEnable"};
     }},
    {"ReactivationRunsOnEnableButNeverAwakeOrStartAgain",
     [](HeadlessWorld& world, Journal& journal) {
         GameObject* root = Object::Instantiate(RecorderTemplate(journal, true));
         world.Step(1);
         root->SetActive(false);
         root->SetActive(true);
         // Drops the hooks of the first frame and of the switch off and on. The list then begins
         // with the next frame, where a second Start would show.
         journal.clear();
         world.Step(1);
         root->SetActive(false);
         // A frame with the tree inactive must add nothing after the OnDisable calls.
         world.Step(1);
         return Journal{"root:Update",      "child:Update",   "root:LateUpdate",
                        "child:LateUpdate", "root:OnDisable", "child:OnDisable"};
     }},
    {"DisablingABehaviourStopsItsUpdatesButNotAwakeOfItsObject",
     [](HeadlessWorld& world, Journal& journal) {
         GameObject* object = GameObject::Create("Object");
         auto* recorder = object->AddComponent<HookRecorder>(&journal);
         world.Step(1);
         recorder->SetEnabled(false);
         // Two frames with the component off, which must leave OnDisable as the last entry.
         world.Step(2);
         return Journal{"r:Awake",  "r:OnEnable",   "r:Start",
                        "r:Update", "r:LateUpdate", "r:OnDisable"};
     }},
    {"DestroyIsDeferredToTheEndOfTheFrame",
     [](HeadlessWorld& world, Journal& journal) {
         GameObject* object = GameObject::Create("Object");
         object->AddComponent<HookRecorder>(&journal, "a");
         GameObject* victim = GameObject::Create("Victim");
         victim->AddComponent<HookRecorder>(&journal, "b");
         world.Step(1);
         journal.clear();
         Object::Destroy(victim);
         world.Step(1);  // b still updates this frame, then goes
         // One more frame, to show that only the surviving object is still updated.
         world.Step(1);
         return Journal{"a:Update",    "b:Update",    "a:LateUpdate", "b:LateUpdate",
                        "b:OnDisable", "b:OnDestroy", "a:Update",     "a:LateUpdate"};
     }},
    {"DelayedDestroyWaitsForScaledTime",
     [](HeadlessWorld& world, Journal& journal) {
         GameObject* object = GameObject::Create("Object");
         object->AddComponent<HookRecorder>(&journal);
         Object::Destroy(object, 0.1f);
         world.Step(5);  // 0.083 s
         EXPECT_EQ(std::count(journal.begin(), journal.end(), "r:OnDestroy"), 0);
         journal.clear();
         // The sixth frame of 1/60 s brings the time to 0.1 s. The object still gets its updates
         // in that frame and is torn down at its end.
         world.Step(1);
         return Journal{"r:Update", "r:LateUpdate", "r:OnDisable", "r:OnDestroy"};
     }},
};

class LifecycleTest : public testing::TestWithParam<LifecycleCase> {};

TEST_P(LifecycleTest, HooksRunInOrder) {
    Journal journal;
    HeadlessWorld world;
    NoFixedSteps();
    Journal expected = GetParam().run(world, journal);
    // The world is still alive here, so the hooks of its shutdown are not part of the comparison.
    EXPECT_THAT(journal, ElementsAreArray(expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, LifecycleTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Instantiates its template in its first Update only, and writes its own entry afterwards, so
// hooks that run inside Instantiate land before "spawned" in the journal.
class Spawner : public engine::Behaviour {
public:
    Spawner(Journal* journal, Template spawned) : journal_(journal), spawned_(std::move(spawned)) {}
    void Update() override {
        if (!spawnedOnce_) {
            spawnedOnce_ = true;
            Instantiate(spawned_);
            journal_->push_back("spawned");
        }
    }

private:
    Journal* journal_;
    Template spawned_;
    bool spawnedOnce_ = false;
};

TEST(Lifecycle, ObjectInstantiatedDuringUpdateStartsAndUpdatesFromTheNextPass) {
    Journal journal;
    HeadlessWorld world;
    NoFixedSteps();
    GameObject::Create("Spawner")->AddComponent<Spawner>(&journal, Template("Spawned", [&journal] {
        GameObject* object = GameObject::Create("Spawned");
        object->AddComponent<HookRecorder>(&journal, "s");
        return object;
    }));
    world.Step(1);
    // Awake and OnEnable come before "spawned" because Instantiate runs them itself. Start and
    // LateUpdate follow in the same frame but Update does not, since the update pass under way
    // leaves out objects added during it.
    EXPECT_THAT(journal,
                ElementsAre("s:Awake", "s:OnEnable", "spawned", "s:Start", "s:LateUpdate"));
}

TEST(Lifecycle, SceneLoadWakesEveryObjectBeforeAnyStart) {
    Journal journal;
    HeadlessWorld world;
    NoFixedSteps();
    engine::SceneManager::RegisterScene(7, "lifecycle-scene", [&journal](engine::Scene&) {
        GameObject::Create("A")->AddComponent<HookRecorder>(&journal, "a");
        GameObject::Create("B")->AddComponent<HookRecorder>(&journal, "b");
        // Awake must wait for the whole scene: B does not exist yet when A is made.
        EXPECT_TRUE(journal.empty());
    });
    ASSERT_TRUE(world.runtime().LoadFirstScene(7));
    world.Step(1);
    // Both objects are awake and enabled before either one starts, so a Start can count on the
    // Awake of the scene's other objects.
    EXPECT_THAT(journal,
                ElementsAre("a:Awake", "a:OnEnable", "b:Awake", "b:OnEnable", "a:Start", "b:Start",
                            "a:Update", "b:Update", "a:LateUpdate", "b:LateUpdate"));
}

TEST(Lifecycle, SceneLoadReplacesSceneObjectsButKeepsPersistentOnes) {
    Journal journal;
    HeadlessWorld world;
    NoFixedSteps();
    engine::SceneManager::RegisterScene(8, "first", [&journal](engine::Scene&) {
        GameObject::Create("Doomed")->AddComponent<HookRecorder>(&journal, "doomed");
        GameObject* kept = GameObject::Create("Kept");
        kept->AddComponent<HookRecorder>(&journal, "kept");
        // Only this object is marked to survive, so the second load must not disable, destroy or
        // wake it again.
        Object::DontDestroyOnLoad(kept);
    });
    engine::SceneManager::RegisterScene(9, "second", [&journal](engine::Scene&) {
        GameObject::Create("Fresh")->AddComponent<HookRecorder>(&journal, "fresh");
    });
    ASSERT_TRUE(world.runtime().LoadFirstScene(8));
    world.Step(1);
    journal.clear();

    engine::SceneManager::LoadScene("second");
    EXPECT_NE(GameObject::Find("Doomed"), nullptr) << "a load waits for the end of the frame";
    world.Step(1);

    EXPECT_EQ(GameObject::Find("Doomed"), nullptr);
    EXPECT_NE(GameObject::Find("Kept"), nullptr);
    EXPECT_NE(GameObject::Find("Fresh"), nullptr);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "second");
    // The old scene still gets a full frame after the load was requested. Then its objects are
    // torn down, and only after that does the new scene wake. The fresh object has no Start yet,
    // as that belongs to the next frame.
    EXPECT_THAT(journal, ElementsAre("doomed:Update", "kept:Update", "doomed:LateUpdate",
                                     "kept:LateUpdate", "doomed:OnDisable", "doomed:OnDestroy",
                                     "fresh:Awake", "fresh:OnEnable"));
}

TEST(Lifecycle, LoadingAnUnknownSceneLogsAndKeepsTheCurrentOne) {
    HeadlessWorld world;
    GameObject::Create("Stays");
    engine::SceneManager::LoadScene("no-such-scene");
    // Loads take effect at the end of a frame, so without this step a wrongly accepted one would
    // go unnoticed.
    world.Step(1);
    EXPECT_NE(GameObject::Find("Stays"), nullptr);
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "no-such-scene"));
}

TEST(Lifecycle, DestroyingAComponentLeavesItsObject) {
    Journal journal;
    HeadlessWorld world;
    NoFixedSteps();
    GameObject* object = GameObject::Create("Object");
    auto* recorder = object->AddComponent<HookRecorder>(&journal);
    // Requested before the first frame, yet the component still starts and updates once, because
    // the removal waits for the end of that frame.
    Object::Destroy(recorder);
    world.Step(1);
    EXPECT_EQ(object->GetComponent<HookRecorder>(), nullptr);
    EXPECT_NE(GameObject::Find("Object"), nullptr);
    EXPECT_THAT(journal, ElementsAre("r:Awake", "r:OnEnable", "r:Start", "r:Update", "r:LateUpdate",
                                     "r:OnDisable", "r:OnDestroy"));
}

TEST(Lifecycle, WorldShutdownDisablesAndDestroysEverything) {
    Journal journal;
    {
        // The inner scope ends the world before the journal is checked; its destruction is what
        // brings about the two hooks expected below.
        HeadlessWorld world;
        NoFixedSteps();
        GameObject::Create("Object")->AddComponent<HookRecorder>(&journal);
        world.Step(1);
        journal.clear();
    }
    EXPECT_THAT(journal, ElementsAre("r:OnDisable", "r:OnDestroy"));
}

}  // namespace
