#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/BillboardGeometry.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace engine {

// Faces the camera, or lies flat across the up axis the object had when the
// point was laid (skid marks on the road).
enum class TrailAlignment { View, Flat };

// A ribbon along the path its object moved through in the last `time`
// seconds. A trail that stops (emitting off, or the component disabled) and
// starts again begins a new ribbon where it is, never a band across the gap.
class TrailRenderer : public Renderer {
public:
    struct Point {
        Vector3 position{0.0f};
        Vector3 up{0.0f, 1.0f, 0.0f};
        float laidAt = 0.0f;
        // First point after a pause: not joined to the point before.
        bool startsRibbon = true;
    };

    TrailRenderer();

    // Seconds a point stays.
    float time = 1.0f;
    float startWidth = 0.3f;
    float endWidth = 0.0f;
    Color startColor = Colors::white;
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    // A new point is laid once the object has moved this far from the last.
    float minVertexDistance = 0.1f;
    bool emitting = true;
    TrailAlignment alignment = TrailAlignment::View;

    void OnEnable() override;
    void LateUpdate() override;

    void Clear() { points_.clear(); }
    int positionCount() const { return static_cast<int>(points_.size()); }
    const std::vector<Point>& points() const { return points_; }
    // The number of separate ribbons among the points.
    int ribbonCount() const;

    Bounds bounds() const override;
    const Mesh* MeshForCamera(const Camera& camera) override;
    Matrix4x4 DrawMatrix() const override { return Matrix4x4(1.0f); }

private:
    void DropExpiredPoints(float now);
    void LayPoint(float now);
    Vector3 SideAt(size_t index, Vector3 eye) const;

    std::vector<Point> points_;
    BillboardGeometry geometry_;
    bool pausedSinceLastPoint_ = true;
};

}  // namespace engine
