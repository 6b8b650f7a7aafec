/*
 * Records where its object has been as timed world-space points and turns them into a ribbon mesh
 * for each camera. LateUpdate first drops old points, then may lay a new one; MeshForCamera only
 * reads the points and rebuilds the shared geometry, so a mesh holds for one camera until the next
 * call.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

#include <algorithm>

namespace engine {

TrailRenderer::TrailRenderer() {
    shadowCastingMode = ShadowCastingMode::Off;
    receiveShadows = false;
}

void TrailRenderer::OnEnable() {
    Renderer::OnEnable();
    // Time spent disabled counts as a pause, so the next point starts a new ribbon.
    pausedSinceLastPoint_ = true;
}

void TrailRenderer::LateUpdate() {
    const float now = Time::time();
    DropExpiredPoints(now);
    if (!emitting) {
        pausedSinceLastPoint_ = true;
        return;
    }
    // The empty check must come first, because back() needs a point.
    const bool movedEnough =
        points_.empty() ||
        Distance(points_.back().position, transform().position()) >= minVertexDistance;
    if (pausedSinceLastPoint_ || movedEnough) {
        LayPoint(now);
    }
}

void TrailRenderer::DropExpiredPoints(float now) {
    // Points are stored in the order they were laid, so the expired ones are all at the front.
    auto firstAlive = std::find_if(points_.begin(), points_.end(),
                                   [&](const Point& point) { return now - point.laidAt < time; });
    points_.erase(points_.begin(), firstAlive);
    if (!points_.empty()) {
        // The point it was joined to may just have been erased.
        points_.front().startsRibbon = true;
    }
}

void TrailRenderer::LayPoint(float now) {
    points_.push_back(Point{transform().position(), transform().up(), now, pausedSinceLastPoint_});
    pausedSinceLastPoint_ = false;
}

int TrailRenderer::ribbonCount() const {
    return static_cast<int>(std::count_if(points_.begin(), points_.end(),
                                          [](const Point& point) { return point.startsRibbon; }));
}

// The direction runs between the neighbours in the same ribbon; at a ribbon's end the point stands
// in for the missing one, so gaps never bend it.
Vector3 TrailRenderer::SideAt(size_t index, Vector3 eye) const {
    const size_t before = index > 0 && !points_[index].startsRibbon ? index - 1 : index;
    const size_t after =
        index + 1 < points_.size() && !points_[index + 1].startsRibbon ? index + 1 : index;
    const Vector3 along = points_[after].position - points_[before].position;
    const Vector3 across =
        alignment == TrailAlignment::Flat ? points_[index].up : eye - points_[index].position;
    return Normalized(Cross(along, across));
}

Bounds TrailRenderer::bounds() const {
    Bounds box(transform().position(), Vectors::zero);
    const float widest = std::max(startWidth, endWidth);
    for (const Point& point : points_) {
        box.Encapsulate(Bounds(point.position, Vector3(widest)));
    }
    return box;
}

const Mesh* TrailRenderer::MeshForCamera(const Camera& camera) {
    if (points_.size() < 2) {
        return nullptr;
    }
    const float now = Time::time();
    const Vector3 eye = camera.transform().position();
    geometry_.Begin();
    for (size_t i = 0; i < points_.size(); ++i) {
        // The lower limit on time avoids dividing by zero. With time 2, a point laid 1 second ago
        // has age 0.5, and widths 0.3 to 0 give 0.15.
        const float age = std::clamp((now - points_[i].laidAt) / std::max(time, 1e-3f), 0.0f, 1.0f);
        const float width = startWidth + (endWidth - startWidth) * age;
        geometry_.AddRibbonSection(points_[i].position, SideAt(i, eye), width, age,
                                   Lerp(startColor, endColor, age), !points_[i].startsRibbon);
    }
    return &geometry_.End();
}

}  // namespace engine
