#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class GameObject;
class Template;
class Transform;

// Shared between an object and every Ref to it; the object clears it when it
// is destroyed so that Refs read null from then on.
struct Lifeline {
    bool alive = true;
};

// Base of everything that lives in a scene: game objects and their components.
// The static members are the engine's object services, so that components can
// call them unqualified, as in `Destroy(gameObject())`.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint64_t GetInstanceID() const { return instanceId_; }
    const std::shared_ptr<Lifeline>& lifeline() const { return lifeline_; }

    // Destroys a game object (with its children) or a component at the end of
    // the frame, or once `delaySeconds` of scaled time have passed.
    static void Destroy(Object* target, float delaySeconds = 0.0f);
    // Destroys at once; for tools and tests.
    static void DestroyImmediate(Object* target);
    // Keeps a root game object (and its children) alive across scene loads.
    static void DontDestroyOnLoad(GameObject* target);

    static GameObject* Instantiate(const Template& source);
    static GameObject* Instantiate(const Template& source, Transform* parent,
                                   bool worldPositionStays = false);
    static GameObject* Instantiate(const Template& source, Vector3 position, Quaternion rotation,
                                   Transform* parent = nullptr);

    // The first component of type T on any live object of every loaded scene
    // and of the persistent set, in creation order. Inactive objects are
    // skipped unless asked for.
    template <typename T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <typename T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

private:
    std::shared_ptr<Lifeline> lifeline_;
    uint64_t instanceId_;
};

}  // namespace engine
