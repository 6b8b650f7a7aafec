/*
 * Turns a list of points into a closed loop that can be addressed by distance. The constructor
 * builds a running table of distances, one entry longer than the points, and both queries depend
 * on it: one maps a distance to a place and heading, the other maps a place back to a distance.
 */
#include "engine/traffic/TrafficLane.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

TrafficLane::TrafficLane(std::vector<Vector3> points) : points_(std::move(points)) {
    float running = 0.0f;
    // The modulo joins the last point to the first. A square with 10 m sides gives the table 0,
    // 10, 20, 30, 40 and a length of 40.
    for (size_t i = 0; i < points_.size(); ++i) {
        distances_.push_back(running);
        running += Distance(points_[i], points_[(i + 1) % points_.size()]);
    }
    distances_.push_back(running);
    length_ = points_.size() >= 2 ? running : 0.0f;
}

TrafficLanePoint TrafficLane::Sample(float distance) const {
    TrafficLanePoint point;
    if (points_.empty()) {
        return point;
    }
    if (length_ <= 0.0f || !std::isfinite(distance)) {
        point.position = points_.front();
        return point;
    }
    const float along = Mathf::Repeat(distance, length_);
    // upper_bound finds the first entry beyond the distance, so the segment is the one before it.
    // On that square 45 wraps to 5, giving segment 0 and t 0.5. The min keeps a distance that
    // rounds up to the full length on the last segment.
    const size_t segment = std::min(
        static_cast<size_t>(std::upper_bound(distances_.begin(), distances_.end(), along) -
                            distances_.begin()) -
            1,
        points_.size() - 1);
    const Vector3 from = points_[segment];
    const Vector3 to = points_[(segment + 1) % points_.size()];
    const float span = distances_[segment + 1] - distances_[segment];
    const float t = span > 0.0f ? (along - distances_[segment]) / span : 0.0f;
    point.position = LerpUnclamped(from, to, std::clamp(t, 0.0f, 1.0f));
    point.direction = Normalized(to - from);
    return point;
}

float TrafficLane::NearestDistance(Vector3 position) const {
    float best = std::numeric_limits<float>::max();
    float bestDistance = 0.0f;
    for (size_t i = 0; i + 1 < distances_.size() && points_.size() >= 2; ++i) {
        const Vector3 from = points_[i];
        const Vector3 segment = points_[(i + 1) % points_.size()] - from;
        const float span = SqrMagnitude(segment);
        const float t = span > 0.0f ? std::clamp(Dot(position - from, segment) / span, 0.0f, 1.0f) : 0.0f;
        const float offset = SqrMagnitude(from + segment * t - position);
        // The strict comparison keeps the earlier segment on a tie.
        if (offset < best) {
            best = offset;
            bestDistance = distances_[i] + t * (distances_[i + 1] - distances_[i]);
        }
    }
    return bestDistance;
}

}  // namespace engine
