#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class RectTransform;

// A list larger than its viewport, moved by dragging (gliding on after a
// flick) or the scroll wheel, and kept from leaving the viewport empty. Put a RectMask2D on the
// viewport to clip what lies outside it.
class ScrollRect : public Behaviour,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    void LateUpdate() override;

    Ref<RectTransform> content;
    // The visible window; this object's own rectangle when unset.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    // Canvas units per notch of the wheel.
    float scrollSensitivity = 40.0f;
    // A released drag glides on, slowing to this fraction of its speed each second.
    bool inertia = true;
    float decelerationRate = 0.135f;

    // Fires with the content's anchored position when it moves.
    Event<Vector2> onValueChanged;

    // 1 at the top, 0 at the bottom; 0 when the content fits.
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

private:
    RectTransform* ViewRect() const;
    // The content's rectangle in the viewport's local space.
    bool ContentBounds(Rect& bounds) const;
    // Moves the content by a local offset, then back inside the viewport.
    void MoveContent(Vector2 offset);
    Vector2 ClampOffset() const;
    bool PointerInView(Vector2 screen, Vector2& local) const;

    Vector2 dragStartPointer_{0.0f};
    Vector2 dragStartContent_{0.0f};
    bool dragging_ = false;
    Vector2 velocity_{0.0f};
    Vector2 draggedThisFrame_{0.0f};
};

}  // namespace engine
