/*
 * Drives component hooks from two inputs, the object's activeInHierarchy_ and the component's own
 * enabled state. A refresh compares these with the awoken_ and enableNotified_ flags and calls
 * only the hooks that are still owed, so repeating it without a change calls none. Teardown uses
 * the same flags to call the closing hooks. Hooks can destroy what is being processed, so Refs are
 * checked again after they run.
 */
#include "engine/core/Lifecycle.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

void Disable(Component& component) {
    component.OnDisable();
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
        Runtime::Current().behaviours().Remove(*behaviour);
    }
}

}  // namespace

void Lifecycle::UpdateActiveInHierarchy(Transform& top) {
    // Each node reads its parent's flag, so this depends on a parent being visited before its
    // children.
    top.VisitSubtree([](Transform& node) {
        GameObject& object = *node.gameObject();
        bool parentActive =
            node.parent() == nullptr || node.parent()->gameObject()->activeInHierarchy_;
        object.activeInHierarchy_ = object.activeSelf_ && parentActive;
    });
}

void Lifecycle::RefreshSubtree(Transform& top) {
    UpdateActiveInHierarchy(top);
    std::vector<GameObject*> objects;
    top.VisitSubtree([&](Transform& node) { objects.push_back(node.gameObject()); });
    // The objects are held as Refs because a hook on one may destroy another that is still waiting
    // in the list.
    std::vector<Ref<GameObject>> alive(objects.begin(), objects.end());
    for (auto& object : alive) {
        if (object) {
            Refresh(*object);
        }
    }
}

void Lifecycle::Refresh(GameObject& object) {
    Runtime& runtime = Runtime::Current();
    if (runtime.constructing()) {
        runtime.QueueRefresh(object);
        return;
    }
    RefreshNow(object);
}

void Lifecycle::RefreshNow(GameObject& object) {
    Ref<GameObject> alive(&object);
    // Hooks may add or destroy components, so walk by index and re-check.
    for (size_t i = 0; alive && i < object.components_.size(); ++i) {
        Ref<Component> component(object.components_[i].get());
        RefreshComponent(*component);
    }
}

void Lifecycle::RefreshComponent(Component& component) {
    Ref<Component> alive(&component);
    GameObject& object = *component.gameObject_;
    if (component.destroying_ || object.destroying_) {
        return;
    }
    if (object.activeInHierarchy_ && !component.awoken_) {
        // Set before the call, so a refresh triggered from inside Awake does not call Awake a
        // second time.
        component.awoken_ = true;
        component.Awake();
        if (!alive || component.destroying_) {
            return;
        }
    }
    bool shouldBeEnabled = object.activeInHierarchy_ && component.IsSelfEnabled();
    if (shouldBeEnabled && !component.enableNotified_) {
        component.enableNotified_ = true;
        if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
            Runtime::Current().behaviours().Add(*behaviour);
        }
        component.OnEnable();
    } else if (!shouldBeEnabled && component.enableNotified_) {
        component.enableNotified_ = false;
        Disable(component);
    }
    // Sequences end when the object is inactive; a behaviour that is merely disabled on an active
    // object keeps them. The Ref is tested first because the hooks above may have released the
    // component.
    if (alive && !object.activeInHierarchy_) {
        if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
            Runtime::Current().sequences().StopAll(*behaviour);
        }
    }
}

void Lifecycle::Teardown(GameObject& object) {
    object.destroying_ = true;
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Teardown(*object.components_[i]);
    }
}

void Lifecycle::Teardown(Component& component) {
    if (component.destroying_) {
        return;
    }
    // Marked before any hook runs, so a nested Teardown or refresh of this component returns
    // early.
    component.destroying_ = true;
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
        Runtime::Current().sequences().StopAll(*behaviour);
    }
    if (component.enableNotified_) {
        component.enableNotified_ = false;
        Disable(component);
    }
    // A component that never woke gets no OnDestroy, since it had no Awake to match.
    if (component.awoken_) {
        component.OnDestroy();
    }
}

}  // namespace engine
