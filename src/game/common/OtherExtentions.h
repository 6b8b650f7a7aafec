#pragma once

namespace engine {
class Component;
}

namespace game {

struct OtherExtentions {
    // Activates or deactivates the component's object; a missing component or
    // object only logs a warning.
    static void SetActive(engine::Component* component, bool active);
};

}  // namespace game
