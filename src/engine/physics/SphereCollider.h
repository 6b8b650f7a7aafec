#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A sphere of `radius` around `center`; a non-uniform scale uses its largest axis.
class SphereCollider : public Collider {
public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center);
    float radius() const { return radius_; }
    void SetRadius(float radius);

    ColliderGeometry Geometry() const override;

private:
    Vector3 center_{0.0f};
    float radius_ = 0.5f;
};

}  // namespace engine
