/*
 * Moves a whole transform hierarchy to a layer given by name, looking the name up once and then
 * walking the tree with the number.
 */
#include "game/character/Play.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace game {

namespace {

// Sets the parent first, then recurses into each child; a transform without children ends the
// descent.
void SetLayerBelow(engine::Transform& parent, int layer) {
    parent.gameObject()->SetLayer(layer);
    for (int i = 0; i < parent.childCount(); ++i) {
        SetLayerBelow(*parent.GetChild(i), layer);
    }
}

}  // namespace

void Play::DefinirCamadaParaFilhos(engine::Transform& pai, std::string_view nomeCamada) {
    const int layer = engine::LayerMask::NameToLayer(nomeCamada);
    if (layer < 0) {
        engine::Log::Error("Play: no layer named '{}'", nomeCamada);
        return;
    }
    SetLayerBelow(pai, layer);
}

}  // namespace game
