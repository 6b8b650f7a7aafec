/*
 * Forwards identity queries to the owning game object and keeps the component's named animation
 * handlers. The forwarding methods need an owner, which GameObject::Attach sets, so they can't be
 * used in a component's constructor.
 */
#include "engine/core/Component.h"

namespace engine {

Transform& Component::transform() const {
    return gameObject_->transform();
}

const std::string& Component::name() const {
    return gameObject_->name();
}

const std::string& Component::tag() const {
    return gameObject_->tag();
}

bool Component::CompareTag(std::string_view tag) const {
    return gameObject_->CompareTag(tag);
}

void Component::RegisterAnimationEvent(std::string eventName, AnimationEventHandler handler) {
    // Calling an empty std::function throws, so one is never stored.
    if (!handler) {
        return;
    }
    animationEvents_.emplace_back(std::move(eventName), std::move(handler));
}

bool Component::HandleAnimationEvent(std::string_view eventName,
                                     const std::string& argument) const {
    bool handled = false;
    // Every handler under the name runs, in the order of registration.
    for (const auto& [name, handler] : animationEvents_) {
        if (name == eventName) {
            handler(argument);
            handled = true;
        }
    }
    return handled;
}

}  // namespace engine
