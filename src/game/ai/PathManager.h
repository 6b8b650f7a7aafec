#pragma once

#include "game/ai/PathGraph.h"
#include "game/ai/PathPoint.h"
#include "game/ai/PursuitAIControl.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

#include <optional>
#include <vector>

namespace engine {
class Transform;
}

namespace game {

class CarController;

// Moves the police chaser over the graph of crossings: on patrol towards a goal that hops
// from node to node, in a chase towards the player. It keeps the route to the goal, slows
// the chaser near right-angle corners and puts it back on the route when it is stuck.
class PathManager : public engine::Behaviour {
public:
    static constexpr float positionThreshold = 0.1f;
    // Metres from a corner's middle node within which the chaser takes it slowly.
    static constexpr float kCornerReach = 35.0f;
    // Degrees from a right angle that still count as a corner.
    static constexpr float kCornerTolerance = 15.0f;
    // Seconds away from corners after which the normal speeds return.
    static constexpr float kCornerRecovery = 3.0f;
    // Below this speed (m/s) in pursuit, the chaser's speed is sampled once a second.
    static constexpr float kStuckSpeed = 4.0f;
    static constexpr int kStuckSamples = 4;
    // Metres per second: speeds that vary less than this over the samples mean stuck.
    static constexpr float kStuckVariation = 1.0f;

    // Speeds (m/s) and engine torque (N·m) for each way of driving.
    struct Pace {
        float minSpeed;
        float maxSpeed;
        float torque;
    };
    Pace CornerPace{5.0f, 30.0f, 40.0f};
    Pace PatrolPace{10.0f, 15.0f, 40.0f};
    Pace ChasePace{130.0f, 180.0f, 700.0f};

    engine::Ref<PursuitAIControl> AIConfigAsset;
    engine::Ref<game::CarController> CarController;
    std::vector<engine::Ref<PathPoint>> AllPoints;
    engine::Ref<engine::Transform> player;
    engine::Ref<engine::Transform> destination;
    // The route, chaser end first.
    std::vector<engine::Ref<PathPoint>> currentPath;
    bool Traffic = true;
    engine::Ref<engine::Transform> Target;
    engine::Ref<engine::Transform> TrafficDestino;
    float trafficDetectionRadius = 10.0f;
    float stopShortDistance = 13.0f;
    float speed = 0.0f;
    std::vector<float> history;
    float timer = 0.0f;
    float Time300 = 0.0f;

    void FindShortestPath();
    void ManualPathUpdate() { FindShortestPath(); }
    // The nodes from start to end, or empty after "No valid path found.".
    std::vector<engine::Ref<PathPoint>> CalculatePath(PathPoint* start, PathPoint* end);
    void OnPlayerNearLCorner(PathPoint* curvePoint);
    bool InCornerMode() const { return AIConfigAsset && AIConfigAsset->Curve; }

    void Update() override;
    void FixedUpdate() override;

private:
    const PathGraph& Graph();
    void SearchWhenMoved();
    void MovePatrolGoal();
    void CheckCorners(float deltaTime);
    void RestoreNormalPace();
    void SetPace(const Pace& pace);
    void RescueWhenStuck(float deltaTime);
    void PutBackOnRoute();
    void MarkRoute(bool onRoute);

    PathGraph graph_;
    std::vector<PathPoint*> graphPoints_;
    engine::Vector3 lastPlayerPos{0.0f};
    engine::Vector3 lastDestinationPos{0.0f};
    bool searched_ = false;
    // Whether the pace set last was the patrol's (true) or the chase's; none before the first.
    std::optional<bool> pacedForPatrol_;
};

}  // namespace game
