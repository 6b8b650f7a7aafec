/*
 * Finds an element's clip rectangle by walking from it up to the root and intersecting the screen
 * bounds of the enabled masks met on the way.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

namespace {

Rect ScreenBounds(const RectTransform& area) {
    const auto corners = area.GetWorldCorners();
    float xMin = corners[0].x;
    float xMax = corners[0].x;
    float yMin = corners[0].y;
    float yMax = corners[0].y;
    // A rotated element can have any corner outermost, so all four are compared.
    for (const Vector3& corner : corners) {
        xMin = std::min(xMin, corner.x);
        xMax = std::max(xMax, corner.x);
        yMin = std::min(yMin, corner.y);
        yMax = std::max(yMax, corner.y);
    }
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float xMin = std::max(a.xMin(), b.xMin());
    const float yMin = std::max(a.yMin(), b.yMin());
    // Raising the far edge to the near one avoids a negative size: spans 0 to 10 and 20 to 30 give
    // 20 to 20, an empty clip rather than no clip.
    const float xMax = std::max(std::min(a.xMax(), b.xMax()), xMin);
    const float yMax = std::max(std::min(a.yMax(), b.yMax()), yMin);
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

}  // namespace

std::optional<Rect> RectMask2D::ClipFor(const Transform& element) {
    std::optional<Rect> clip;
    for (const Transform* at = &element; at; at = at->parent()) {
        const auto* mask = at->gameObject()->GetComponent<RectMask2D>();
        const auto* area = dynamic_cast<const RectTransform*>(at);
        if (mask == nullptr || !mask->enabled() || area == nullptr) {
            continue;
        }
        const Rect bounds = ScreenBounds(*area);
        clip = clip ? Intersect(*clip, bounds) : bounds;
    }
    return clip;
}

}  // namespace engine
