/*
 * Stores the box's centre and size and hands them out as a geometry description; each setter ends
 * in GeometryChanged, so a joined collider is rebuilt.
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

void BoxCollider::SetCenter(Vector3 center) {
    center_ = center;
    GeometryChanged();
}

void BoxCollider::SetSize(Vector3 size) {
    size_ = size;
    GeometryChanged();
}

ColliderGeometry BoxCollider::Geometry() const {
    ColliderGeometry geometry;
    geometry.kind = ColliderGeometry::Kind::Box;
    geometry.center = center_;
    geometry.size = size_;
    return geometry;
}

}  // namespace engine
