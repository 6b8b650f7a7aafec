#pragma once

#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

#include <array>

namespace engine {

enum class RectAxis { Horizontal, Vertical };

// The transform of an interface element: a rectangle placed inside its parent's
// rectangle by anchors (fractions of the parent), a pivot (fraction of its own
// size), an anchored position (pivot offset from the anchor point) and a size
// delta (size beyond the anchors' span). Rotation and scale are the ordinary
// Transform ones, applied about the pivot.
//
// The local position is derived from these values; code moves an element
// through anchoredPosition, never through SetLocalPosition.
class RectTransform : public Transform {
public:
    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    Vector2 sizeDelta() const { return sizeDelta_; }

    void SetAnchorMin(Vector2 anchor);
    void SetAnchorMax(Vector2 anchor);
    void SetAnchors(Vector2 anchorMin, Vector2 anchorMax);
    void SetPivot(Vector2 pivot);
    void SetAnchoredPosition(Vector2 position);
    void SetSizeDelta(Vector2 sizeDelta);
    // Sets the size along one axis whatever the anchors span.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);
    // Fills the parent exactly: anchors (0,0)-(1,1), no offsets.
    void Stretch();
    // Sets every placement value at once, laying the subtree out once.
    void SetPlacement(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 anchoredPosition,
                      Vector2 sizeDelta);

    // The rectangle in this element's local space, its origin at the pivot.
    Rect rect() const;
    // Bottom-left, top-left, top-right, bottom-right, in world space (the
    // screen's pixels for screen-space canvases).
    std::array<Vector3, 4> GetWorldCorners() const;

    // The point of this element's plane under a screen point, in local space;
    // false when the element is seen edge-on.
    bool ScreenPointToLocalPoint(Vector2 screenPoint, Vector2& localPoint) const;
    Vector2 LocalPointToScreenPoint(Vector2 localPoint) const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;

    // Recomputes the local positions of this element and of every interface
    // element below it from the current rectangles.
    void ApplyLayout();

private:
    RectTransform* parentRect() const;
    void ApplyOwnLayout();
    // Brings this element and its ancestors up to date before a world query,
    // in case a parent changed or the element was re-parented.
    void SyncWithAncestors() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{0.0f, 0.0f};
    Vector2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace engine
