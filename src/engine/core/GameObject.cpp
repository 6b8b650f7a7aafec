/*
 * Creates game objects through the runtime, attaches their components and finds objects by name,
 * path or tag. Changes to the active flag or the component list are stored first and then passed
 * to Lifecycle, which acts on the new state. The searches walk the current runtime's objects and
 * consider only those active in the hierarchy; their callbacks return true to go on and false to
 * stop.
 */
#include "engine/core/GameObject.h"

#include "engine/core/LayerMask.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

GameObject* GameObject::Create(std::string name, std::unique_ptr<Transform> transform) {
    return Runtime::Current().CreateObject(std::move(name), std::move(transform));
}

GameObject::GameObject(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene) {}

GameObject::~GameObject() = default;

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer >= LayerMask::kLayerCount) {
        Log::Error("A game object's layer must be in 0..31, got {} for '{}'", layer, name_);
        return;
    }
    layer_ = layer;
}

void GameObject::SetActive(bool active) {
    // An object being destroyed ignores the request, so it can't be reactivated on its way out.
    if (activeSelf_ == active || destroying_) {
        return;
    }
    activeSelf_ = active;
    Lifecycle::RefreshSubtree(*transform_);
}

bool GameObject::Attach(std::unique_ptr<Component> component) {
    // The owner is set before the refresh below, so lifecycle hooks can already use the
    // component's object.
    component->gameObject_ = this;
    if (auto* transform = dynamic_cast<Transform*>(component.get())) {
        if (transform_ != nullptr) {
            Log::Error("'{}' already has a Transform", name_);
            // Returning here destroys the component, since the unique_ptr still owns it;
            // AddComponent then gives its caller null.
            return false;
        }
        transform_ = transform;
    }
    components_.push_back(std::move(component));
    // Runs only after the component is in the list, so the refresh covers it too.
    Lifecycle::Refresh(*this);
    return true;
}

Component* GameObject::GetComponentAt(int index) const {
    if (index < 0 || index >= componentCount()) {
        return nullptr;
    }
    return components_[static_cast<size_t>(index)].get();
}

bool GameObject::SendAnimationEvent(std::string_view eventName, const std::string& argument) const {
    bool handled = false;
    for (size_t i = 0; i < components_.size(); ++i) {
        // The handler call stands before the ||, so later components still get the event after one
        // has handled it.
        handled = components_[i]->HandleAnimationEvent(eventName, argument) || handled;
    }
    return handled;
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    std::string_view path = nameOrPath;
    bool rootOnly = false;
    if (!path.empty() && path.front() == '/') {
        path.remove_prefix(1);
        rootOnly = true;
    }
    size_t slash = path.find('/');
    // "/Ui/Panel/Button" gives first "Ui" and rest "Panel/Button". Without a slash, first is the
    // whole name and rest stays empty.
    std::string_view first = path.substr(0, slash);
    std::string_view rest =
        slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    // A path with several parts starts at a root object even without a leading slash, while a bare
    // name matches at any depth.
    bool needsRoot = rootOnly || !rest.empty();

    GameObject* found = nullptr;
    Runtime::Current().ForEachObject([&](GameObject& object) {
        if (!object.activeInHierarchy() || object.name() != first) {
            return true;
        }
        if (needsRoot && object.transform().parent() != nullptr) {
            return true;
        }
        if (rest.empty()) {
            found = &object;
            return false;
        }
        Transform* descendant = object.transform().Find(rest);
        if (descendant != nullptr && descendant->gameObject()->activeInHierarchy()) {
            found = descendant->gameObject();
            return false;
        }
        // The search goes on when a root has the right name but no active match below it, as
        // another root may share that name.
        return true;
    });
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    Runtime::Current().ForEachObject([&](GameObject& object) {
        if (object.activeInHierarchy() && object.CompareTag(tag)) {
            found = &object;
            return false;
        }
        return true;
    });
    return found;
}

// Goes through all objects rather than stopping at the first match, and returns an empty list when
// none carries the tag.
std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    Runtime::Current().ForEachObject([&](GameObject& object) {
        if (object.activeInHierarchy() && object.CompareTag(tag)) {
            found.push_back(&object);
        }
        return true;
    });
    return found;
}

}  // namespace engine
