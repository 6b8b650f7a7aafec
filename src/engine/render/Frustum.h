#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Vector.h"

#include <array>

namespace engine {

// The six planes of a camera's view volume, each facing inwards.
class Frustum {
public:
    // From a projection * view matrix whose clip space is OpenGL's (-w..w on every axis).
    static Frustum FromViewProjection(const Matrix4x4& viewProjection);

    // True when some part of the box may be inside; boxes straddling a plane count as inside.
    bool Intersects(const Bounds& box) const;

private:
    // (normal, distance): inside where Dot(normal, p) + distance >= 0.
    std::array<Vector4, 6> planes_{};
};

}  // namespace engine
