/*
 * Holds a sphere's unscaled centre and radius; each setter stores its value before calling
 * GeometryChanged, so Geometry already returns the new one by then.
 */
#include "engine/physics/SphereCollider.h"

namespace engine {

void SphereCollider::SetCenter(Vector3 center) {
    center_ = center;
    GeometryChanged();
}

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    GeometryChanged();
}

ColliderGeometry SphereCollider::Geometry() const {
    ColliderGeometry geometry;
    geometry.kind = ColliderGeometry::Kind::Sphere;
    geometry.center = center_;
    geometry.radius = radius_;
    return geometry;
}

}  // namespace engine
