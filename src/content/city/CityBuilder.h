#pragma once

#include "content/city/CityLayout.h"
#include "content/city/CityLook.h"

#include <memory>

namespace engine {
class GameObject;
}

namespace content {

// Turns a layout into the scene: a root "City" holding the cells (merged
// geometry per material with a simpler far version, and merged static
// colliders), the props as shared instanced meshes, the ground patches and
// ramps with their surfaces, the named places the game looks up, the trigger
// volumes, the police graph, the AI routes, the garage door and the drop-off
// points; and the sky, sun and fog of the look.
class CityBuilder {
public:
    static engine::GameObject* Build(std::shared_ptr<const CityLayout> layout,
                                     const CityLook& look);
};

}  // namespace content
