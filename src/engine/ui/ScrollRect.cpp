#include "engine/ui/ScrollRect.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Units per second below which a glide stops.
constexpr float kStopSpeed = 1.0f;

// How far a content span must move along one axis to cover the view span:
// larger content may not show a gap at either end, smaller content keeps to
// the view's start (its top, for a vertical list).
float AxisCorrection(float contentMin, float contentMax, float viewMin, float viewMax,
                     bool alignMax) {
    if (contentMax - contentMin <= viewMax - viewMin) {
        return alignMax ? viewMax - contentMax : viewMin - contentMin;
    }
    if (contentMin > viewMin) {
        return viewMin - contentMin;
    }
    if (contentMax < viewMax) {
        return viewMax - contentMax;
    }
    return 0.0f;
}

}  // namespace

RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* view = viewport.get()) {
        return view;
    }
    return dynamic_cast<RectTransform*>(&transform());
}

bool ScrollRect::ContentBounds(Rect& bounds) const {
    const RectTransform* moved = content.get();
    const RectTransform* view = ViewRect();
    if (moved == nullptr || view == nullptr) {
        return false;
    }
    const auto corners = moved->GetWorldCorners();
    Vector2 low{1e30f};
    Vector2 high{-1e30f};
    for (const Vector3& corner : corners) {
        const Vector3 local = view->InverseTransformPoint(corner);
        low = glm::min(low, Vector2(local));
        high = glm::max(high, Vector2(local));
    }
    bounds = Rect::MinMaxRect(low.x, low.y, high.x, high.y);
    return true;
}

Vector2 ScrollRect::ClampOffset() const {
    Rect bounds;
    if (!ContentBounds(bounds)) {
        return Vector2(0.0f);
    }
    const Rect view = ViewRect()->rect();
    return {AxisCorrection(bounds.xMin(), bounds.xMax(), view.xMin(), view.xMax(), false),
            AxisCorrection(bounds.yMin(), bounds.yMax(), view.yMin(), view.yMax(), true)};
}

void ScrollRect::MoveContent(Vector2 offset) {
    RectTransform* moved = content.get();
    if (moved == nullptr) {
        return;
    }
    const Vector2 before = moved->anchoredPosition();
    if (!horizontal) {
        offset.x = 0.0f;
    }
    if (!vertical) {
        offset.y = 0.0f;
    }
    // Offsets are in the viewport's units; the content's parent is assumed to
    // share its scale, as a viewport's content does.
    moved->SetAnchoredPosition(before + offset);
    Vector2 correction = ClampOffset();
    correction.x = horizontal ? correction.x : 0.0f;
    correction.y = vertical ? correction.y : 0.0f;
    moved->SetAnchoredPosition(moved->anchoredPosition() + correction);
    if (moved->anchoredPosition() != before) {
        onValueChanged.Invoke(moved->anchoredPosition());
    }
}

bool ScrollRect::PointerInView(Vector2 screen, Vector2& local) const {
    const RectTransform* view = ViewRect();
    return view != nullptr && view->ScreenPointToLocalPoint(screen, local);
}

void ScrollRect::LateUpdate() {
    Behaviour::LateUpdate();
    const float deltaTime = Time::unscaledDeltaTime();
    if (dragging_) {
        // The release velocity follows the last few frames of the drag.
        if (deltaTime > 0.0f) {
            const Vector2 frameVelocity = draggedThisFrame_ / deltaTime;
            velocity_ += (frameVelocity - velocity_) * Mathf::Clamp01(deltaTime * 10.0f);
        }
        draggedThisFrame_ = Vector2(0.0f);
        return;
    }
    if (!inertia || glm::length(velocity_) < kStopSpeed) {
        velocity_ = Vector2(0.0f);
        MoveContent(Vector2(0.0f));
        return;
    }
    velocity_ *= std::pow(Mathf::Clamp01(decelerationRate), deltaTime);
    const Vector2 before = content ? content->anchoredPosition() : Vector2(0.0f);
    const Vector2 wanted = velocity_ * deltaTime;
    MoveContent(wanted);
    // An end of the list stops the glide along its axis.
    const Vector2 moved = content ? content->anchoredPosition() - before : Vector2(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        if (std::abs(moved[axis] - wanted[axis]) > 1e-3f) {
            velocity_[axis] = 0.0f;
        }
    }
}

float ScrollRect::verticalNormalizedPosition() const {
    Rect bounds;
    if (!ContentBounds(bounds)) {
        return 0.0f;
    }
    const Rect view = ViewRect()->rect();
    const float hidden = bounds.height - view.height;
    if (hidden <= 0.0f) {
        return 0.0f;
    }
    return Mathf::Clamp01((view.yMin() - bounds.yMin()) / hidden);
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
    Rect bounds;
    if (!ContentBounds(bounds)) {
        return;
    }
    const Rect view = ViewRect()->rect();
    const float hidden = bounds.height - view.height;
    if (hidden <= 0.0f) {
        return;
    }
    const float wanted = view.yMin() - Mathf::Clamp01(position) * hidden;
    MoveContent({0.0f, wanted - bounds.yMin()});
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    // Measured from the press, so the distance the drag threshold held back
    // still moves the list and the content stays under the finger.
    if (!isActiveAndEnabled() || !content ||
        !PointerInView(data.pressPosition, dragStartPointer_)) {
        return;
    }
    dragStartContent_ = content->anchoredPosition();
    dragging_ = true;
    velocity_ = Vector2(0.0f);
    draggedThisFrame_ = Vector2(0.0f);
}

void ScrollRect::OnDrag(PointerEventData& data) {
    Vector2 local;
    if (!dragging_ || !content || !PointerInView(data.position, local)) {
        return;
    }
    const Vector2 target = dragStartContent_ + (local - dragStartPointer_);
    const Vector2 before = content->anchoredPosition();
    MoveContent(target - before);
    draggedThisFrame_ += content->anchoredPosition() - before;
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
    if (!isActiveAndEnabled()) {
        return;
    }
    // Wheel up shows what lies above: the content moves down.
    Vector2 offset{data.scrollDelta.x, -data.scrollDelta.y};
    if (!vertical && horizontal) {
        offset = {-data.scrollDelta.y, 0.0f};
    }
    MoveContent(offset * scrollSensitivity);
}

}  // namespace engine
