/*
 * Registers the light with the shared RenderWorld on enable and unregisters it on disable.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderWorld.h"

namespace engine {

void Light::OnEnable() {
    Behaviour::OnEnable();
    RenderWorld::Get().Register(*this);
}

void Light::OnDisable() {
    Behaviour::OnDisable();
    RenderWorld::Get().Unregister(*this);
}

}  // namespace engine
