/*
 * Keeps the volume registered with the render world exactly between enabling and disabling, and
 * reports whether its weight and effects would alter the picture.
 */
#include "engine/render/PostProcessVolume.h"

#include "engine/render/RenderWorld.h"

namespace engine {

void PostProcessVolume::OnEnable() {
    Behaviour::OnEnable();
    RenderWorld::Get().Register(*this);
}

void PostProcessVolume::OnDisable() {
    Behaviour::OnDisable();
    RenderWorld::Get().Unregister(*this);
}

bool PostProcessVolume::changesThePicture() const {
    return weight > 0.0f && (vignette.active || depthOfField.active || colorAdjustments.active);
}

}  // namespace engine
