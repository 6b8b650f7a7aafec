/*
 * Keeps the capsule's dimensions and describes them through Geometry. Every accepted change ends
 * in GeometryChanged, which makes a joined collider leave and rejoin with the new shape.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/core/Log.h"

namespace engine {

void CapsuleCollider::SetCenter(Vector3 center) {
    center_ = center;
    GeometryChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    GeometryChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    GeometryChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    // Rejecting the axis before storing it keeps direction_ within 0..2 for Geometry and avoids a
    // pointless rejoin.
    if (axis < 0 || axis > 2) {
        Log::Warning("CapsuleCollider on '{}' was given axis {}; it keeps axis {}", name(), axis,
                     direction_);
        return;
    }
    direction_ = axis;
    GeometryChanged();
}

ColliderGeometry CapsuleCollider::Geometry() const {
    ColliderGeometry geometry;
    geometry.kind = ColliderGeometry::Kind::Capsule;
    geometry.center = center_;
    geometry.radius = radius_;
    geometry.height = height_;
    geometry.direction = direction_;
    return geometry;
}

}  // namespace engine
