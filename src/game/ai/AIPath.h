#pragma once

#include "game/ai/BaseAIConfigAsset.h"
#include "game/ai/RoutePoint.h"
#include "game/ai/WaypointData.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace game {

// A waypoint route for the AI drivers: a uniform Catmull-Rom curve through
// the waypoints, parameterised by distance along the straight segments.
class AIPath : public engine::Behaviour {
public:
    bool LoopedPath = true;
    // Metres per second: the upper bound of every waypoint's speed limit.
    float MaxSpeedLimit = 150.0f;
    // Tuning handed to drivers that have none.
    std::shared_ptr<BaseAIConfigAsset> AIConfigAsset;

    // Every path alive, and the one registered first (the default path).
    static std::vector<engine::Ref<AIPath>>& AIPaths();
    static AIPath* FirstPath();

    // Replaces the waypoints and rebuilds the distance cache.
    void SetWaypoints(std::vector<WaypointData> waypoints);
    const std::vector<WaypointData>& Waypoints() const { return waypoints_; }
    int PointsCount() const { return static_cast<int>(waypoints_.size()); }
    const std::vector<engine::Vector3>& Points() const { return points_; }
    const std::vector<float>& Distances() const { return distances_; }
    // Metres: to the last waypoint on an open path, the whole loop on a looped one.
    float Length() const { return length_; }
    // A path needs two waypoints to have a shape.
    bool HasRoute() const { return points_.size() >= 2; }

    RoutePoint GetRoutePoint(float dist) const;
    engine::Vector3 GetRoutePosition(float dist, float& overtakeZoneLeft, float& overtakeZoneRight,
                                     float& speedLimit) const;
    // Distance along the path into [0, Length): wrapped on a loop, capped on an open path.
    float WrapDistance(float dist) const;
    engine::Transform* GetLastPoint() const;

    static engine::Vector3 CatmullRom(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2,
                                      engine::Vector3 p3, float i);

    void Awake() override;

private:
    void BuildCache();
    engine::Vector3 WaypointPosition(int index) const;

    std::vector<WaypointData> waypoints_;
    std::vector<engine::Vector3> points_;
    std::vector<float> distances_;
    float length_ = 0.0f;
};

}  // namespace game
