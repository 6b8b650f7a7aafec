/*
 * Moves a UI element vertically by writing back its anchored position with a new y.
 */
#include "game/common/TransformExtensions.h"

#include "engine/ui/RectTransform.h"

namespace game {

void TransformExtensions::SetAnchoredY(engine::RectTransform* rectTransform, float y) {
    if (rectTransform == nullptr) {
        return;
    }
    rectTransform->SetAnchoredPosition({rectTransform->anchoredPosition().x, y});
}

}  // namespace game
