#pragma once

#include "engine/core/BehaviourRegistry.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SequenceScheduler.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Object;
class Template;
class Transform;

// Base of the per-world facilities kept by Runtime::Service.
class RuntimeService {
public:
    virtual ~RuntimeService() = default;
};

// The running game world: every object of every scene, the persistent set,
// the update lists, the sequences and the frame loop. Exactly one exists while
// the game (or a test) runs; the static services of Object, GameObject,
// SceneManager and Time act on it.
class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static bool Exists() { return current_ != nullptr; }

    // One frame of the loop, in this order: input; fixed steps (FixedUpdate,
    // physics, fixed-step sequences) while the clock owes them; Update; frame
    // sequences; animation; LateUpdate; late solvers and cameras; audio;
    // render; pending destroys; a pending scene load.
    void RunFrame(double unscaledDeltaTime);

    // The extension points of the frame loop for the engine's other modules.
    Event<> pollInput;
    // Inside each fixed step, after FixedUpdate: the physics step with its
    // contact and trigger hooks.
    Event<> physicsStep;
    // After Update and the frame sequences: animators and their IK pass.
    Event<> animate;
    // After LateUpdate: full-body IK solvers, then the cameras.
    Event<> lateSolvers;
    Event<> cameras;
    Event<> audio;
    Event<> render;

    // A facility that lives as long as this world (the physics world, the
    // audio mixer, ...), made on first use. Services outlive every object.
    template <typename T>
    T& Service() {
        for (auto& service : services_) {
            if (auto* match = dynamic_cast<T*>(service.get())) {
                return *match;
            }
        }
        auto created = std::make_unique<T>();
        T& result = *created;
        services_.push_back(std::move(created));
        return result;
    }
    template <typename T>
    T* FindService() const {
        for (auto& service : services_) {
            if (auto* match = dynamic_cast<T*>(service.get())) {
                return match;
            }
        }
        return nullptr;
    }

    // Loads a registered scene at once, after the launch's before-first-scene
    // hook. False (with an error logged) for an unregistered index.
    bool LoadFirstScene(int index);
    void RequestSceneLoad(int index) { pendingSceneLoad_ = index; }

    Scene& activeScene() { return *activeScene_; }
    Scene& persistentScene() { return persistentScene_; }

    GameObject* CreateObject(std::string name, std::unique_ptr<Transform> transform);
    GameObject* Instantiate(const Template& source, Transform* parent, bool worldPositionStays,
                            const Vector3* position, const Quaternion* rotation);
    void Destroy(Object* target, float delaySeconds);
    void DestroyImmediate(Object* target);
    void DontDestroyOnLoad(GameObject* target);
    // Moves a root object and its subtree into another scene.
    void MoveToScene(GameObject& root, Scene& scene);

    // Every live object in creation order; the visitor returns false to stop.
    void ForEachObject(const std::function<bool(GameObject&)>& visit) const;
    int objectCount() const;

    // While objects are being built (a scene, a template), their Awake and
    // OnEnable wait until the outermost build ends.
    void BeginConstruction() { ++constructionDepth_; }
    void EndConstruction();
    bool constructing() const { return constructionDepth_ > 0; }
    void QueueRefresh(GameObject& object);

    BehaviourRegistry& behaviours() { return behaviours_; }
    SequenceScheduler& sequences() { return sequences_; }

private:
    struct PendingDestroy {
        Ref<Object> target;
        double dueTime;
    };

    void RunFixedSteps();
    void RunPendingDestroys();
    void LoadScene(int index);
    void DestroyObjects(const std::vector<GameObject*>& roots);
    void DestroyComponent(Component& component);
    void ReleaseDestroyedObjects();
    std::vector<GameObject*> RootsOf(const Scene& scene) const;

    static Runtime* current_;

    std::vector<std::unique_ptr<RuntimeService>> services_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::unique_ptr<Scene> loadedScene_;
    Scene* activeScene_ = nullptr;
    Scene persistentScene_{"DontDestroyOnLoad", -1};
    BehaviourRegistry behaviours_;
    SequenceScheduler sequences_;
    std::vector<PendingDestroy> pendingDestroys_;
    std::vector<Ref<GameObject>> refreshQueue_;
    Runtime* previous_ = nullptr;
    mutable int walkingObjects_ = 0;
    std::optional<int> pendingSceneLoad_;
    int constructionDepth_ = 0;
};

}  // namespace engine
