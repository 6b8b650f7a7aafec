/*
 * Switches the renderers between the first-person view and the outside view in one call, skipping
 * empty references; callers must repeat the call whenever the view changes.
 */
#include "game/character/FirstPerson.h"

#include "engine/render/Renderer.h"

namespace game {

void FirstPerson::InteractionFirt(bool First) {
    for (const engine::Ref<engine::Renderer>& body : RenderersBody) {
        if (body) {
            body->shadowCastingMode =
                First ? engine::ShadowCastingMode::ShadowsOnly : engine::ShadowCastingMode::On;
        }
    }
    for (const engine::Ref<engine::Renderer>& part : RenderersBodyFirst) {
        if (part) {
            part->SetEnabled(First);
        }
    }
}

}  // namespace game
