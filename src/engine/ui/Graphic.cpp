/*
 * Decides where an element sits under its canvas, whether a pointer hits it and how it is drawn.
 * Drawing resolves colour, clip and matrix here, then leaves the shape to the subclass's Populate.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGeometry.h"

#include <cmath>

namespace engine {

RectTransform* Graphic::rectTransform() const {
    return dynamic_cast<RectTransform*>(&transform());
}

// A disabled canvas is passed over and the search goes on upwards.
Canvas* Graphic::canvas() const {
    for (const Transform* at = &transform(); at; at = at->parent()) {
        Canvas* found = at->gameObject()->GetComponent<Canvas>();
        if (found && found->enabled()) {
            return found;
        }
    }
    return nullptr;
}

// Does not look at raycastTarget; that is left to the caller.
bool Graphic::Raycast(Vector2 screenPoint) const {
    const RectTransform* area = rectTransform();
    if (area == nullptr || !area->ContainsScreenPoint(screenPoint)) {
        return false;
    }
    const std::optional<Rect> clip = RectMask2D::ClipFor(transform());
    return !clip || clip->Contains(screenPoint);
}

void Graphic::Draw(UiGeometry& geometry) const {
    const RectTransform* area = rectTransform();
    if (area == nullptr) {
        return;
    }
    const float groupAlpha = CanvasGroup::Resolve(transform()).alpha;
    Color drawn = color * tint_;
    drawn.a *= groupAlpha;
    if (drawn.a <= 0.0f) {
        return;
    }
    const Rect local = area->rect();
    // Reading the corners brings the element's placement up to date too.
    area->GetWorldCorners();
    // Texture, clip and matrix are set before Populate, which adds its triangles in local space.
    geometry.SetState(mainTexture(), RectMask2D::ClipFor(transform()));
    geometry.SetMatrix(area->localToWorldMatrix());
    // The absolute value keeps mirrored elements positive, and a zero scale falls back to 1.
    const float pixelsPerUnit = std::abs(area->lossyScale().y);
    Populate(geometry, {local, ToColor32(drawn), pixelsPerUnit > 0.0f ? pixelsPerUnit : 1.0f});
}

}  // namespace engine
