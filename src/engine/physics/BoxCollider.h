#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box, `size` full edge lengths, centred at `center` in the object's space.
class BoxCollider : public Collider {
public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center);
    Vector3 size() const { return size_; }
    void SetSize(Vector3 size);

    ColliderGeometry Geometry() const override;

private:
    Vector3 center_{0.0f};
    Vector3 size_{1.0f};
};

}  // namespace engine
