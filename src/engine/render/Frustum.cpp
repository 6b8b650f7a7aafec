#include "engine/render/Frustum.h"

namespace engine {

namespace {

Vector4 Row(const Matrix4x4& m, int row) {
    return {m[0][row], m[1][row], m[2][row], m[3][row]};
}

Vector4 NormalizedPlane(Vector4 plane) {
    float length = glm::length(Vector3(plane));
    return length > 0.0f ? plane / length : plane;
}

}  // namespace

Frustum Frustum::FromViewProjection(const Matrix4x4& viewProjection) {
    // Each clip-space half-space -w <= x, y, z <= w is a sum or difference of rows.
    const Vector4 w = Row(viewProjection, 3);
    Frustum frustum;
    for (int axis = 0; axis < 3; ++axis) {
        const Vector4 row = Row(viewProjection, axis);
        frustum.planes_[static_cast<size_t>(axis * 2)] = NormalizedPlane(w + row);
        frustum.planes_[static_cast<size_t>(axis * 2 + 1)] = NormalizedPlane(w - row);
    }
    return frustum;
}

bool Frustum::Intersects(const Bounds& box) const {
    for (const Vector4& plane : planes_) {
        // The box reaches furthest along the plane's normal by its extents
        // weighted by the normal's size on each axis.
        const Vector3 normal(plane);
        const float reach = glm::dot(glm::abs(normal), box.extents);
        if (glm::dot(normal, box.center) + reach + plane.w < 0.0f) {
            return false;
        }
    }
    return true;
}

}  // namespace engine
