#pragma once

#include "engine/math/Vector.h"

#include <vector>

namespace engine {

// Where a lane is at some distance along it, and which way it runs there.
struct TrafficLanePoint {
    Vector3 position{0.0f};
    // Unit vector; zero on a lane without length.
    Vector3 direction{0.0f};
};

// A looped traffic lane: a closed polyline driven in the order of its points.
class TrafficLane {
public:
    TrafficLane() = default;
    explicit TrafficLane(std::vector<Vector3> points);

    const std::vector<Vector3>& points() const { return points_; }
    // Metres round the whole loop.
    float length() const { return length_; }
    // Any distance, wrapped round the loop.
    TrafficLanePoint Sample(float distance) const;
    // The distance along the lane of the point nearest to `position`.
    float NearestDistance(Vector3 position) const;

private:
    std::vector<Vector3> points_;
    // Distance along the lane of each point; one more entry closes the loop.
    std::vector<float> distances_;
    float length_ = 0.0f;
};

}  // namespace engine
