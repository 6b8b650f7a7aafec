/*
 * Implements typed component searches over one object, its descendants, its ancestors and the
 * whole world. The Component versions forward to the owning GameObject, whose versions walk
 * Transform links and ask each object they visit for its own components. The Object versions
 * ignore the hierarchy and go through the current Runtime's object list instead. Unless
 * includeInactive is set, objects that are not active in the hierarchy yield nothing.
 */
#pragma once

// The lookup templates of GameObject and Component walk the Transform
// hierarchy, so they are defined once GameObject, Component and Transform are
// all complete. Transform.h includes this file at its end.

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace engine {

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    // An inactive object makes its whole branch inactive, so the search can stop here without
    // looking at the children.
    if (!includeInactive && !activeInHierarchy_) {
        return nullptr;
    }
    if (T* own = GetComponent<T>()) {
        return own;
    }
    // Depth first: the first child's whole subtree is searched before the second child, so a deep
    // match under the first child beats a shallow one under the second.
    for (Transform* child : transform_->children()) {
        if (T* found = child->gameObject()->GetComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    transform_->VisitSubtree([&](Transform& node) {
        if (includeInactive || node.gameObject()->activeInHierarchy()) {
            node.gameObject()->CollectComponents(found);
        }
    });
    return found;
}

template <typename T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (Transform* node = transform_; node != nullptr; node = node->parent()) {
        GameObject* owner = node->gameObject();
        // Skips rather than stops, because an inactive object can still have an active parent
        // further up.
        if (!includeInactive && !owner->activeInHierarchy()) {
            continue;
        }
        if (T* found = owner->GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

template <typename T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

template <typename T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}

template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}

template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

template <typename T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}

template <typename T>
T* Object::FindObjectOfType(bool includeInactive) {
    T* found = nullptr;
    Runtime::Current().ForEachObject([&](GameObject& object) {
        if (includeInactive || object.activeInHierarchy()) {
            found = object.GetComponent<T>();
        }
        // Returning false ends the walk, so the first match is not overwritten by a later object.
        return found == nullptr;
    });
    return found;
}

template <typename T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> found;
    Runtime::Current().ForEachObject([&](GameObject& object) {
        if (includeInactive || object.activeInHierarchy()) {
            std::vector<T*> own = object.GetComponents<T>();
            found.insert(found.end(), own.begin(), own.end());
        }
        return true;
    });
    return found;
}

}  // namespace engine
