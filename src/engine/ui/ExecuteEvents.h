#pragma once

#include "engine/core/GameObject.h"

namespace engine {

// Finds and calls the handler interfaces of interface events on objects.
class ExecuteEvents {
public:
    // A component listens while it is switched on and its object is active.
    static bool IsListening(const Component& component) {
        return component.IsSelfEnabled() && component.gameObject()->activeInHierarchy();
    }

    // Calls `call` on every listening component of `target` that implements
    // Handler; with `evenIfSilent` also on disabled ones (an element that was
    // hidden under a held pointer still has to hear it lift). False when none
    // was called.
    template <typename Handler, typename Call>
    static bool Execute(GameObject* target, Call call, bool evenIfSilent = false) {
        if (target == nullptr) {
            return false;
        }
        bool called = false;
        for (Component* component : target->GetComponents<Component>()) {
            auto* handler = dynamic_cast<Handler*>(component);
            if (handler != nullptr && (evenIfSilent || IsListening(*component))) {
                call(*handler);
                called = true;
            }
        }
        return called;
    }

    template <typename Handler>
    static bool CanHandle(const GameObject& target) {
        for (Component* component : target.GetComponents<Component>()) {
            if (dynamic_cast<Handler*>(component) != nullptr && IsListening(*component)) {
                return true;
            }
        }
        return false;
    }

    // The object itself or its closest ancestor that listens for Handler.
    template <typename Handler>
    static GameObject* FindHandlerInHierarchy(GameObject* start) {
        for (Transform* at = start ? &start->transform() : nullptr; at; at = at->parent()) {
            if (CanHandle<Handler>(*at->gameObject())) {
                return at->gameObject();
            }
        }
        return nullptr;
    }
};

}  // namespace engine
