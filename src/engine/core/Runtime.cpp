/*
 * Owns the game objects, advances the frame and carries out creation, destruction and scene
 * changes. The objects_ list holds the memory, while scenes only list root transforms. Building
 * happens between BeginConstruction and EndConstruction, which hold back the hooks until the
 * outermost build is complete. Destruction first marks objects, then runs their closing hooks, and
 * releases the memory last, so destroying_ has to be respected wherever objects are walked.
 */
#include "engine/core/Runtime.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace engine {

Runtime* Runtime::current_ = nullptr;

// Remembers the Runtime that was current, so a nested one can hand control back when it is
// destroyed.
Runtime::Runtime() : previous_(current_) {
    current_ = this;
    Time::Reset();
    loadedScene_ = std::make_unique<Scene>("Untitled", -1);
    activeScene_ = loadedScene_.get();
}

Runtime::~Runtime() {
    std::vector<GameObject*> everything = RootsOf(*activeScene_);
    std::vector<GameObject*> persistent = RootsOf(persistentScene_);
    everything.insert(everything.end(), persistent.begin(), persistent.end());
    // Runs while current_ still points here, because the closing hooks reach their services
    // through Runtime::Current().
    DestroyObjects(everything);
    sequences_.StopEverything();
    current_ = previous_;
}

Runtime& Runtime::Current() {
    if (current_ == nullptr) {
        // Nothing can run without a world; this is a programming error, not a
        // game failure.
        Log::Error("The engine was used before a Runtime was created");
        std::abort();
    }
    return *current_;
}

void Runtime::RunFrame(double unscaledDeltaTime) {
    Time::State& clock = Time::state_;
    // Limits the step after a long stall. With a maximum of 0.1 and a time scale of 0.5, a frame
    // of 0.4 seconds gives an unscaled delta of 0.1 and a delta of 0.05, while realtime still
    // advances by 0.4.
    double delta = std::clamp(unscaledDeltaTime, 0.0, clock.maximumDeltaTime);
    ++clock.frameCount;
    clock.unscaledDeltaTime = delta;
    clock.deltaTime = delta * clock.timeScale;
    clock.time += clock.deltaTime;
    clock.unscaledTime += delta;
    clock.realtime += std::max(unscaledDeltaTime, 0.0);

    pollInput.Invoke();
    RunFixedSteps();

    behaviours_.RunPendingStarts();
    behaviours_.ForEachActive([](Behaviour& behaviour) { behaviour.Update(); });
    sequences_.ResumeFrameWaits();
    animate.Invoke();

    // Starts are run again so that behaviours added during Update or by a resumed sequence can
    // start before LateUpdate.
    behaviours_.RunPendingStarts();
    behaviours_.ForEachActive([](Behaviour& behaviour) { behaviour.LateUpdate(); });
    lateSolvers.Invoke();
    cameras.Invoke();
    audio.Invoke();
    render.Invoke();

    RunPendingDestroys();
    ReleaseDestroyedObjects();
    if (pendingSceneLoad_) {
        int index = *pendingSceneLoad_;
        // Cleared before loading, so a load requested by the new scene's hooks is kept for the
        // next frame rather than erased.
        pendingSceneLoad_.reset();
        LoadScene(index);
    }
}

void Runtime::RunFixedSteps() {
    Time::State& clock = Time::state_;
    // Runs as many whole steps as fit into the scaled time, possibly none. With a step of 0.02 and
    // fixedTime at 0, a time of 0.05 gives steps to 0.02 and 0.04, and the remaining 0.01 carries
    // over to later frames. The tolerance keeps rounding from delaying a step that is due.
    while (clock.fixedTime + clock.fixedDeltaTime <= clock.time + Time::kTolerance) {
        behaviours_.RunPendingStarts();
        clock.fixedTime += clock.fixedDeltaTime;
        clock.inFixedStep = true;
        behaviours_.ForEachActive([](Behaviour& behaviour) { behaviour.FixedUpdate(); });
        physicsStep.Invoke();
        sequences_.ResumeFixedStepWaits();
        clock.inFixedStep = false;
    }
}

bool Runtime::LoadFirstScene(int index) {
    if (!SceneManager::IsRegistered(index)) {
        Log::Error("Scene {} couldn't be loaded because it is not registered", index);
        return false;
    }
    SceneManager::beforeFirstSceneLoad().Invoke();
    LoadScene(index);
    return true;
}

void Runtime::LoadScene(int index) {
    const SceneBuilder* registered = SceneManager::BuilderOf(index);
    if (registered == nullptr) {
        Log::Error("Scene {} couldn't be loaded because it is not registered", index);
        return;
    }
    // Copied so that the builder stays usable even if the old scene's closing hooks change the
    // registrations.
    SceneBuilder builder = *registered;

    // The old objects go before their Scene is replaced, since each holds a pointer to it.
    // Persistent objects are rooted in another scene and survive.
    DestroyObjects(RootsOf(*activeScene_));
    loadedScene_ = std::make_unique<Scene>(SceneManager::NameOf(index), index);
    activeScene_ = loadedScene_.get();

    BeginConstruction();
    builder(*activeScene_);
    EndConstruction();
    SceneManager::sceneLoaded().Invoke(*activeScene_);
}

GameObject* Runtime::CreateObject(std::string name, std::unique_ptr<Transform> transform) {
    objects_.push_back(std::unique_ptr<GameObject>(new GameObject(std::move(name), activeScene_)));
    GameObject* created = objects_.back().get();
    created->Attach(transform ? std::move(transform) : std::make_unique<Transform>());
    // A new object starts as a root of the active scene; giving it a parent is a separate, later
    // step.
    activeScene_->roots_.push_back(created->transform_);
    return created;
}

GameObject* Runtime::Instantiate(const Template& source, Transform* parent, bool worldPositionStays,
                                 const Vector3* position, const Quaternion* rotation) {
    if (!source.valid()) {
        Log::Error("Instantiate was given an empty template");
        return nullptr;
    }
    // Keeps Awake and OnEnable waiting until the parent, position and rotation are set, so the
    // hooks see the object in its final place.
    BeginConstruction();
    GameObject* root = source.builder_();
    if (root == nullptr) {
        Log::Error("Template '{}' built no object", source.name());
    } else {
        // Parenting comes before the pose, so that it can't disturb a position or rotation the
        // caller asked for.
        if (parent != nullptr) {
            root->transform().SetParent(parent, worldPositionStays);
        }
        if (position != nullptr) {
            root->transform().SetPosition(*position);
        }
        if (rotation != nullptr) {
            root->transform().SetRotation(*rotation);
        }
    }
    EndConstruction();
    return root;
}

void Runtime::QueueRefresh(GameObject& object) {
    // The flag keeps an object from being queued twice, however often it changes while building.
    if (!object.refreshQueued_) {
        object.refreshQueued_ = true;
        refreshQueue_.emplace_back(&object);
    }
}

void Runtime::EndConstruction() {
    // Only the outermost end wakes objects. An Instantiate inside a scene builder lowers the depth
    // from 2 to 1 and returns here; the end of the scene build reaches 0 and wakes everything
    // queued.
    if (constructionDepth_ == 0 || --constructionDepth_ > 0) {
        return;
    }
    // Objects wake in the order they were created or changed while building.
    while (!refreshQueue_.empty()) {
        std::vector<Ref<GameObject>> waking;
        // Hooks may build more objects and refill the queue, so the current batch is moved out
        // before it is walked.
        waking.swap(refreshQueue_);
        for (auto& object : waking) {
            if (object) {
                // Cleared before the refresh, so the object's own hooks can queue it again.
                object->refreshQueued_ = false;
                Lifecycle::RefreshNow(*object);
            }
        }
    }
}

void Runtime::Destroy(Object* target, float delaySeconds) {
    if (target == nullptr) {
        return;
    }
    if (auto* transform = dynamic_cast<Transform*>(target)) {
        Log::Error("The Transform of '{}' can't be destroyed; destroy the game object instead",
                   transform->name());
        return;
    }
    // The due time is on the scaled clock, so a paused game also pauses the delay. A request at
    // time 10 with a delay of 2 falls due at 12; a negative delay counts as zero. The Ref turns
    // the request into nothing if the target dies earlier.
    pendingDestroys_.push_back(
        {Ref<Object>(target), Time::state_.time + std::max(delaySeconds, 0.0f)});
}

void Runtime::DestroyImmediate(Object* target) {
    if (target == nullptr) {
        return;
    }
    if (auto* object = dynamic_cast<GameObject*>(target)) {
        DestroyObjects({object});
    } else if (auto* component = dynamic_cast<Component*>(target)) {
        DestroyComponent(*component);
    }
}

void Runtime::RunPendingDestroys() {
    // Destroys requested by OnDestroy hooks are carried out in the same frame.
    for (;;) {
        std::vector<Ref<Object>> due;
        // Due entries leave the pending list before any hook runs, because hooks may call Destroy
        // and add to it. The loop then looks again and ends once nothing is due.
        std::erase_if(pendingDestroys_, [&](const PendingDestroy& pending) {
            if (pending.dueTime <= Time::state_.time + Time::kTolerance) {
                due.push_back(pending.target);
                return true;
            }
            return false;
        });
        if (due.empty()) {
            return;
        }
        std::vector<GameObject*> objects;
        for (auto& target : due) {
            // A target that has died since reads as null, fails both casts and is skipped.
            if (auto* object = dynamic_cast<GameObject*>(target.get())) {
                objects.push_back(object);
            } else if (auto* component = dynamic_cast<Component*>(target.get())) {
                DestroyComponent(*component);
            }
        }
        DestroyObjects(objects);
    }
}

void Runtime::DestroyObjects(const std::vector<GameObject*>& roots) {
    std::vector<GameObject*> doomed;
    std::vector<GameObject*> doomedRoots;
    for (GameObject* root : roots) {
        if (root == nullptr || root->destroying_) {
            continue;
        }
        doomedRoots.push_back(root);
        root->transform().VisitSubtree([&](Transform& node) {
            GameObject* object = node.gameObject();
            // The whole subtree is marked before any hook runs, which also removes duplicates.
            // Given a parent and then its child as roots, the child is already marked when its
            // turn comes and is passed over.
            if (!object->destroying_) {
                object->destroying_ = true;
                doomed.push_back(object);
            }
        });
    }
    if (doomed.empty()) {
        return;
    }
    std::vector<Ref<GameObject>> alive(doomed.begin(), doomed.end());
    for (auto& object : alive) {
        if (object) {
            Lifecycle::Teardown(*object);
        }
    }
    // Only the roots are unlinked, since their descendants are released along with them.
    for (GameObject* root : doomedRoots) {
        root->transform().DetachFromSiblings();
    }
    ReleaseDestroyedObjects();
}

void Runtime::DestroyComponent(Component& component) {
    if (dynamic_cast<Transform*>(&component) != nullptr) {
        Log::Error("The Transform of '{}' can't be destroyed; destroy the game object instead",
                   component.name());
        return;
    }
    GameObject& owner = *component.gameObject();
    // When the owner is being destroyed, its own teardown covers the component.
    if (owner.destroying_ || component.destroying_) {
        return;
    }
    Ref<Component> alive(&component);
    Lifecycle::Teardown(component);
    // The closing hooks may already have released the component, so it is removed from its owner
    // only if it still exists.
    if (alive) {
        std::erase_if(owner.components_, [&](const std::unique_ptr<Component>& attached) {
            return attached.get() == &component;
        });
    }
}

void Runtime::ReleaseDestroyedObjects() {
    // Erasing would shift the list under a running ForEachObject. Marked objects stay in place
    // until a later call, at the latest one from a frame's end outside such a walk.
    if (walkingObjects_ > 0) {
        return;
    }
    std::erase_if(objects_,
                  [](const std::unique_ptr<GameObject>& object) { return object->destroying_; });
}

void Runtime::DontDestroyOnLoad(GameObject* target) {
    if (target == nullptr) {
        return;
    }
    if (target->transform().parent() != nullptr) {
        Log::Warning("DontDestroyOnLoad only works for root game objects; '{}' has a parent",
                     target->name());
        return;
    }
    MoveToScene(*target, persistentScene_);
}

void Runtime::MoveToScene(GameObject& root, Scene& scene) {
    if (root.transform().parent() != nullptr || root.scene_ == &scene) {
        return;
    }
    root.transform().DetachFromSiblings();
    // The whole subtree changes scene, but only its top is listed among the new scene's roots.
    root.transform().VisitSubtree([&](Transform& node) { node.gameObject()->scene_ = &scene; });
    scene.roots_.push_back(&root.transform());
}

void Runtime::ForEachObject(const std::function<bool(GameObject&)>& visit) const {
    ++walkingObjects_;
    // The count is fixed up front, so objects created by the visitor are not visited in this walk.
    // Walking by index stays valid when the list grows, and the raised counter keeps it from
    // shrinking.
    const size_t count = objects_.size();
    for (size_t i = 0; i < count; ++i) {
        GameObject& object = *objects_[i];
        if (!object.destroying_ && !visit(object)) {
            break;
        }
    }
    --walkingObjects_;
}

// Leaves out objects that are marked for destruction but whose memory is not yet released.
int Runtime::objectCount() const {
    return static_cast<int>(std::count_if(
        objects_.begin(), objects_.end(),
        [](const std::unique_ptr<GameObject>& object) { return !object->destroying_; }));
}

std::vector<GameObject*> Runtime::RootsOf(const Scene& scene) const {
    return scene.GetRootGameObjects();
}

}  // namespace engine
