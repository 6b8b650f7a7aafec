#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule around `center`: `height` is the whole length including both caps,
// along the object's x (0), y (1) or z (2) axis.
class CapsuleCollider : public Collider {
public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center);
    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);
    int direction() const { return direction_; }
    // Values outside 0..2 are ignored (with a warning).
    void SetDirection(int axis);

    ColliderGeometry Geometry() const override;

private:
    Vector3 center_{0.0f};
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
