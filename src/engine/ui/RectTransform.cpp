/*
 * Places interface rectangles inside their parents and converts points between them and the
 * screen. The setters store placement values and call ApplyLayout, which derives local positions
 * for this element and the interface elements below it. Sizes are not stored: rect works them out
 * from the ancestors on each call. World queries first run SyncWithAncestors, so they rest on
 * positions that match the current placement values.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <vector>

namespace engine {

namespace {

// Smallest z of the plane's normal that ScreenPointToLocalPoint will divide by.
constexpr float kEdgeOnLimit = 1e-6f;

}  // namespace

void RectTransform::SetAnchorMin(Vector2 anchor) {
    anchorMin_ = anchor;
    ApplyLayout();
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    anchorMax_ = anchor;
    ApplyLayout();
}

void RectTransform::SetAnchors(Vector2 anchorMin, Vector2 anchorMax) {
    anchorMin_ = anchorMin;
    anchorMax_ = anchorMax;
    ApplyLayout();
}

void RectTransform::SetPivot(Vector2 pivot) {
    pivot_ = pivot;
    ApplyLayout();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    anchoredPosition_ = position;
    ApplyLayout();
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
    sizeDelta_ = sizeDelta;
    ApplyLayout();
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    const RectTransform* parent = parentRect();
    const Vector2 parentSize = parent ? parent->rect().size() : Vector2{0.0f};
    const int i = axis == RectAxis::Horizontal ? 0 : 1;
    // Takes off what the anchors already span: in a parent 400 wide with anchors 0.25 to 0.75, a
    // size of 250 needs a delta of 250 - 200 = 50.
    sizeDelta_[i] = size - parentSize[i] * (anchorMax_[i] - anchorMin_[i]);
    ApplyLayout();
}

void RectTransform::Stretch() {
    SetPlacement({0.0f, 0.0f}, {1.0f, 1.0f}, pivot_, {0.0f, 0.0f}, {0.0f, 0.0f});
}

void RectTransform::SetPlacement(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                                 Vector2 anchoredPosition, Vector2 sizeDelta) {
    anchorMin_ = anchorMin;
    anchorMax_ = anchorMax;
    pivot_ = pivot;
    anchoredPosition_ = anchoredPosition;
    sizeDelta_ = sizeDelta;
    ApplyLayout();
}

RectTransform* RectTransform::parentRect() const {
    // Null at the root or under a plain Transform; the parent size then counts as zero and
    // sizeDelta alone gives the size.
    return dynamic_cast<RectTransform*>(parent());
}

Rect RectTransform::rect() const {
    const RectTransform* parent = parentRect();
    const Vector2 parentSize = parent ? parent->rect().size() : Vector2{0.0f};
    const Vector2 size = parentSize * (anchorMax_ - anchorMin_) + sizeDelta_;
    // The pivot is the local origin, so a width of 250 with pivot 0.25 runs from -62.5 to 187.5.
    return Rect{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::ApplyOwnLayout() {
    const RectTransform* parent = parentRect();
    const Rect parentArea = parent ? parent->rect() : Rect{};
    // The pivot also picks the point between the anchors that the offset starts from: anchors 0.25
    // to 0.75 with pivot 0.5 give 0.5, the middle of the parent.
    const Vector2 anchorReference = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    const Vector2 position =
        parentArea.position() + parentArea.size() * anchorReference + anchoredPosition_;
    const Vector3 current = localPosition();
    // Writes only on a real change, and keeps z, which the layout does not control.
    if (current.x != position.x || current.y != position.y) {
        SetLocalPosition({position.x, position.y, current.z});
    }
}

void RectTransform::ApplyLayout() {
    ApplyOwnLayout();
    for (Transform* child : children()) {
        // A plain Transform child ends the descent, so rectangles below it are not laid out from
        // here.
        if (auto* childRect = dynamic_cast<RectTransform*>(child)) {
            childRect->ApplyLayout();
        }
    }
}

void RectTransform::SyncWithAncestors() const {
    std::vector<RectTransform*> chain;
    for (RectTransform* at = const_cast<RectTransform*>(this); at; at = at->parentRect()) {
        chain.push_back(at);
    }
    // The chain was gathered from this element upwards, so the reverse walk updates the root
    // first. Siblings are left alone.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        (*it)->ApplyOwnLayout();
    }
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    SyncWithAncestors();
    const Rect area = rect();
    return {TransformPoint({area.xMin(), area.yMin(), 0.0f}),
            TransformPoint({area.xMin(), area.yMax(), 0.0f}),
            TransformPoint({area.xMax(), area.yMax(), 0.0f}),
            TransformPoint({area.xMax(), area.yMin(), 0.0f})};
}

bool RectTransform::ScreenPointToLocalPoint(Vector2 screenPoint, Vector2& localPoint) const {
    SyncWithAncestors();
    // Screen-space canvases put the screen's pixels on the world's xy plane and
    // look along +z, so the point is where that view ray meets the element's plane.
    const Vector3 origin = position();
    const Vector3 normal = rotation() * Vectors::forward;
    if (std::abs(normal.z) < kEdgeOnLimit) {
        return false;
    }
    // Solves the plane equation for z at the screen point. With a normal of (0.707, 0, 0.707), a
    // point 10 to the right of the origin lies at origin.z - 10.
    const float z =
        origin.z -
        (normal.x * (screenPoint.x - origin.x) + normal.y * (screenPoint.y - origin.y)) / normal.z;
    const Vector3 local = InverseTransformPoint({screenPoint.x, screenPoint.y, z});
    localPoint = {local.x, local.y};
    return true;
}

Vector2 RectTransform::LocalPointToScreenPoint(Vector2 localPoint) const {
    SyncWithAncestors();
    const Vector3 world = TransformPoint({localPoint.x, localPoint.y, 0.0f});
    return {world.x, world.y};
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    Vector2 local;
    if (!ScreenPointToLocalPoint(screenPoint, local)) {
        return false;
    }
    const Rect area = rect();
    // The test is made in local space, so rotation and scale are respected; points on the border
    // count as inside.
    return local.x >= area.xMin() && local.x <= area.xMax() && local.y >= area.yMin() &&
           local.y <= area.yMax();
}

}  // namespace engine
