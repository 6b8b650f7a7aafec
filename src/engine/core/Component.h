#pragma once

#include "engine/core/Object.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class GameObject;
class Transform;

using AnimationEventHandler = std::function<void(const std::string& argument)>;

// Base of everything attached to a game object. The lifecycle hooks are called
// by the engine only; an override that extends its base calls the base first.
//
// Awake runs once, when the object is first active in the hierarchy. OnEnable
// runs on every activation (after Awake the first time) and OnDisable on every
// deactivation and before OnDestroy. Components that are not Behaviours count
// as always enabled.
class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject* gameObject() const { return gameObject_; }
    Transform& transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // The animator calls handlers by name on every component of its object.
    void RegisterAnimationEvent(std::string eventName, AnimationEventHandler handler);
    bool HandleAnimationEvent(std::string_view eventName, const std::string& argument) const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Whether this component itself is switched on; plain components always are.
    virtual bool IsSelfEnabled() const { return true; }

private:
    friend class GameObject;
    friend class Lifecycle;
    friend class Runtime;

    GameObject* gameObject_ = nullptr;
    bool awoken_ = false;
    bool enableNotified_ = false;
    bool destroying_ = false;
    std::vector<std::pair<std::string, AnimationEventHandler>> animationEvents_;
};

}  // namespace engine

// GameObject needs the complete Component, and Component's lookup templates
// need the complete GameObject: both definitions are always seen together.
#include "engine/core/GameObject.h"
