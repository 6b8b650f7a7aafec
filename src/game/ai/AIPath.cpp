/*
 * Turns a list of waypoints into a smooth route that is sampled by distance travelled. BuildCache
 * copies the waypoint positions and the running segment lengths; GetRoutePosition then finds the
 * segment a distance falls in, blends its zones and speed limit, and bends the position through
 * the neighbouring points. GetRoutePoint samples twice to add a direction. Awake also enters the
 * path in a static list shared by all paths, from which FirstPath takes the default. LoopedPath
 * and MaxSpeedLimit have to be set before the cache is built.
 */
#include "game/ai/AIPath.h"

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Metres between the two samples that give a route point its direction.
constexpr float kDirectionProbe = 0.1f;

// The C++ remainder keeps the sign of the dividend: -1 % 4 is -1, which the correction turns into
// 3, the last of four points.
int Modulo(int value, int count) {
    const int remainder = value % count;
    return remainder < 0 ? remainder + count : remainder;
}

}  // namespace

std::vector<engine::Ref<AIPath>>& AIPath::AIPaths() {
    static std::vector<engine::Ref<AIPath>> paths;
    return paths;
}

AIPath* AIPath::FirstPath() {
    std::vector<engine::Ref<AIPath>>& paths = AIPaths();
    // Refs whose path is gone read null; dropping them first makes front() the oldest registered
    // path still alive.
    std::erase_if(paths, [](const engine::Ref<AIPath>& path) { return path.get() == nullptr; });
    return paths.empty() ? nullptr : paths.front().get();
}

void AIPath::Awake() {
    engine::Behaviour::Awake();
    std::vector<engine::Ref<AIPath>>& paths = AIPaths();
    std::erase_if(paths, [](const engine::Ref<AIPath>& path) { return path.get() == nullptr; });
    paths.emplace_back(this);
    BuildCache();
}

void AIPath::SetWaypoints(std::vector<WaypointData> waypoints) {
    waypoints_ = std::move(waypoints);
    BuildCache();
}

engine::Vector3 AIPath::WaypointPosition(int index) const {
    const engine::Transform* point = waypoints_[static_cast<size_t>(index)].Point.get();
    return point != nullptr ? point->position() : engine::Vectors::zero;
}

// Positions are copied, so a waypoint that moves later does not change the route until the next
// rebuild.
void AIPath::BuildCache() {
    points_.clear();
    distances_.clear();
    length_ = 0.0f;
    for (WaypointData& waypoint : waypoints_) {
        waypoint.SpeedLimit = engine::Mathf::Clamp(waypoint.SpeedLimit, 0.0f, MaxSpeedLimit);
    }
    const int count = PointsCount();
    // Too few waypoints leave points_ empty, which makes HasRoute false and sends GetRoutePosition
    // to its fallback.
    if (count < 2) {
        return;
    }
    float running = 0.0f;
    for (int i = 0; i < count; ++i) {
        const engine::Vector3 position = WaypointPosition(i);
        points_.push_back(position);
        distances_.push_back(running);
        running += engine::Distance(position, WaypointPosition((i + 1) % count));
    }
    // A loop gets one more distance than it has waypoints, to close the last segment. Four
    // waypoints on a square of 10 m sides give 0, 10, 20, 30, 40 and a length of 40; the same path
    // left open ends at 30.
    if (LoopedPath) {
        distances_.push_back(running);
        points_.push_back(points_.front());
    }
    length_ = distances_.back();
}

float AIPath::WrapDistance(float dist) const {
    if (!std::isfinite(dist) || length_ <= 0.0f) {
        return 0.0f;
    }
    if (LoopedPath) {
        const float wrapped = engine::Mathf::Repeat(dist, length_);
        // Rounding may bring the wrapped value up to length_ itself, which is the start of the
        // loop again. An open path, below, does keep length_ as a valid distance.
        return wrapped >= length_ ? 0.0f : wrapped;
    }
    return std::clamp(dist, 0.0f, length_);
}

engine::Vector3 AIPath::GetRoutePosition(float dist, float& overtakeZoneLeft,
                                         float& overtakeZoneRight, float& speedLimit) const {
    if (!HasRoute()) {
        // Fewer than two waypoints: the one there is (or the origin) stands for the route.
        const WaypointData fallback = waypoints_.empty() ? WaypointData{} : waypoints_.front();
        overtakeZoneLeft = fallback.OvertakeZoneLeft;
        overtakeZoneRight = fallback.OvertakeZoneRight;
        speedLimit = fallback.SpeedLimit;
        return waypoints_.empty() ? engine::Vectors::zero : WaypointPosition(0);
    }
    dist = WrapDistance(dist);
    const int count = PointsCount();
    const int distanceCount = static_cast<int>(distances_.size());
    // The first cached distance beyond dist ends the segment. On the 40 m square, 35 gives index
    // 4, so p1 is 3, p2 wraps to 0, and the blend between 30 and 40 is 0.5.
    const int index = static_cast<int>(
        std::upper_bound(distances_.begin(), distances_.end(), dist) - distances_.begin());
    const int p1 = Modulo(index - 1, count);
    const int p2 = Modulo(index, count);
    const float from = distances_[static_cast<size_t>(p1)];
    const float to = distances_[static_cast<size_t>(index % distanceCount)];
    // Coincident waypoints would divide by zero. At the very end of an open path the index wraps,
    // `to` becomes 0 and the blend clamps to 0, which yields the last waypoint exactly.
    const float blend = to == from ? 0.0f : engine::Mathf::Clamp01((dist - from) / (to - from));

    const WaypointData& a = waypoints_[static_cast<size_t>(p1)];
    const WaypointData& b = waypoints_[static_cast<size_t>(p2)];
    overtakeZoneLeft = engine::Mathf::Lerp(a.OvertakeZoneLeft, b.OvertakeZoneLeft, blend);
    overtakeZoneRight = engine::Mathf::Lerp(a.OvertakeZoneRight, b.OvertakeZoneRight, blend);
    speedLimit = engine::Mathf::Lerp(a.SpeedLimit, b.SpeedLimit, blend);

    const int lastPoint = static_cast<int>(points_.size()) - 1;
    int p0 = 0;
    int p3 = 0;
    if (LoopedPath) {
        p0 = Modulo(index - 2, count);
        p3 = Modulo(index + 1, count);
    } else {
        // An open path has no neighbours beyond its ends, so the end points are repeated as the
        // outer control points.
        p0 = index < 3 ? 0 : index - 2;
        p3 = std::min(index + 1, lastPoint);
    }
    return CatmullRom(points_[static_cast<size_t>(p0)], points_[static_cast<size_t>(p1)],
                      points_[static_cast<size_t>(p2)], points_[static_cast<size_t>(p3)], blend);
}

RoutePoint AIPath::GetRoutePoint(float dist) const {
    RoutePoint point;
    point.Position = GetRoutePosition(dist, point.OvertakeZoneLeft, point.OvertakeZoneRight,
                                      point.SpeedLimit);
    float left = 0.0f;
    float right = 0.0f;
    float limit = 0.0f;
    // Zones and limit of the second sample are discarded. On a loop the probe wraps too: at 39.95
    // of 40 m it looks at 0.05.
    const engine::Vector3 ahead = GetRoutePosition(dist + kDirectionProbe, left, right, limit);
    point.Direction = engine::Normalized(ahead - point.Position);
    return point;
}

engine::Transform* AIPath::GetLastPoint() const {
    return waypoints_.empty() ? nullptr : waypoints_.back().Point.get();
}

engine::Vector3 AIPath::CatmullRom(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2,
                                   engine::Vector3 p3, float i) {
    // The curve passes through p1 at i = 0 and p2 at i = 1; p0 and p3 only shape the tangents.
    // Halfway between evenly spaced values 0, 10, 20, 30 it gives 15.
    const float i2 = i * i;
    const float i3 = i2 * i;
    return 0.5f * (2.0f * p1 + (p2 - p0) * i + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * i2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * i3);
}

}  // namespace game
