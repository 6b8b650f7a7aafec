/*
 * Switches the object that owns a component on or off; a null component and one without an object
 * are handled alike.
 */
#include "game/common/OtherExtentions.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace game {

void OtherExtentions::SetActive(engine::Component* component, bool active) {
    if (component == nullptr || component->gameObject() == nullptr) {
        engine::Log::Warning("Tentativa de SetActive em objeto nulo!");
        return;
    }
    component->gameObject()->SetActive(active);
}

}  // namespace game
