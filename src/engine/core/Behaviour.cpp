/*
 * Switches behaviours on and off through the lifecycle code and passes their sequences to the
 * current runtime's scheduler, with the behaviour as owner.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    // A behaviour not yet attached only stores the flag; GameObject::Attach refreshes the object
    // later.
    if (gameObject() != nullptr) {
        Lifecycle::Refresh(*gameObject());
    }
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && gameObject() != nullptr && gameObject()->activeInHierarchy();
}

SequenceHandle Behaviour::StartSequence(Sequence sequence) {
    // Only the object's state counts here, so a disabled behaviour on an active object can still
    // start sequences.
    if (gameObject() == nullptr || !gameObject()->activeInHierarchy()) {
        Log::Error("Sequence couldn't be started because the game object '{}' is inactive",
                   gameObject() != nullptr ? name() : std::string("?"));
        return {};
    }
    return Runtime::Current().sequences().Start(*this, std::move(sequence));
}

void Behaviour::StopAllSequences() {
    Runtime::Current().sequences().StopAll(*this);
}

}  // namespace engine
