/*
 * Keeps a node route between a chaser and its goal and sets the chaser's pace from the shape of
 * that route. Update picks the goal, searches again when either end has moved, lets the patrol
 * goal hop and then looks for corners; FixedUpdate separately watches for a chaser that hardly
 * moves and puts it back on currentPath. Node indices tie the steps together: graph_ and
 * graphPoints_ are refreshed by Graph(), which has to run before either is indexed. Driving itself
 * is left to AIConfigAsset and CarController, which receive speed limits, torque and the Curve
 * flag.
 */
#include "game/ai/PathManager.h"

#include "game/vehicle/CarController.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr float kDirectCornerReach = 13.0f;
constexpr float kDirectReach = 26.0f;
constexpr float kShortestVector = 0.00001f;

// Degrees between two legs of a route; 0 when either is too short to have a direction.
float TurnAngle(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c) {
    const engine::Vector3 first = b - a;
    const engine::Vector3 second = c - b;
    if (engine::Magnitude(first) < kShortestVector || engine::Magnitude(second) < kShortestVector) {
        return 0.0f;
    }
    // 0 means straight on, 90 a square turn and 180 a turn back.
    return engine::Angle(engine::Normalized(first), engine::Normalized(second));
}

}  // namespace

// The graph is read once and again only when the list of points changes: the crossings
// stand still.
const PathGraph& PathManager::Graph() {
    std::vector<PathPoint*> present;
    for (const engine::Ref<PathPoint>& point : AllPoints) {
        if (point) {
            present.push_back(point.get());
        }
    }
    // Both containers skip missing points in list order, so graphPoints_[n] is node n of graph_
    // and the two have to change together. Only the pointers are compared: a point that moves or
    // gains a link while the list stays the same is not read again.
    if (present != graphPoints_) {
        graphPoints_ = std::move(present);
        graph_ = PathGraph::FromPoints(AllPoints);
    }
    return graph_;
}

std::vector<engine::Ref<PathPoint>> PathManager::CalculatePath(PathPoint* start, PathPoint* end) {
    const PathGraph& graph = Graph();
    auto indexOf = [this](const PathPoint* point) {
        const auto found = std::find(graphPoints_.begin(), graphPoints_.end(), point);
        return found == graphPoints_.end() ? -1 : static_cast<int>(found - graphPoints_.begin());
    };
    std::vector<engine::Ref<PathPoint>> route;
    for (int node : graph.ShortestRoute(indexOf(start), indexOf(end))) {
        route.emplace_back(graphPoints_[static_cast<size_t>(node)]);
    }
    return route;
}

void PathManager::FindShortestPath() {
    // The old nodes lose their mark before the list is cleared, because MarkRoute finds them
    // through currentPath.
    MarkRoute(false);
    currentPath.clear();
    const PathGraph& graph = Graph();
    if (!player || !destination) {
        return;
    }
    const int start = graph.NearestNode(player->position());
    const int end = graph.NearestNode(destination->position());
    // When both ends are nearest to the same node there is nothing to drive between, and the route
    // stays empty.
    if (start >= 0 && end >= 0 && start != end) {
        currentPath = CalculatePath(graphPoints_[static_cast<size_t>(start)],
                                    graphPoints_[static_cast<size_t>(end)]);
    }
    MarkRoute(true);
}

void PathManager::OnPlayerNearLCorner(PathPoint*) {
    SetPace(CornerPace);
    if (AIConfigAsset) {
        AIConfigAsset->Curve = true;
    }
}

void PathManager::Update() {
    destination = Traffic ? TrafficDestino : Target;
    if (!player || !destination || AllPoints.empty()) {
        return;
    }
    // The search comes before the hop, so a goal moved in this frame gets its route in the next
    // Update.
    SearchWhenMoved();
    if (Traffic) {
        MovePatrolGoal();
    }
    // Patrol and chase differ in pace; a switch between them takes effect at once, not
    // after the next spell away from corners.
    if (pacedForPatrol_ != Traffic) {
        // pacedForPatrol_ starts empty, which differs from both values of Traffic, so the first
        // Update to get here sets a pace too. CheckCorners has to follow, because this clears
        // Curve and a corner within reach must set it again in the same frame.
        RestoreNormalPace();
    }
    CheckCorners(engine::Time::deltaTime());
    if (Time300 >= kCornerRecovery) {
        RestoreNormalPace();
    }
}

void PathManager::FixedUpdate() {
    RescueWhenStuck(engine::Time::fixedDeltaTime());
}

void PathManager::SearchWhenMoved() {
    const engine::Vector3 chaserAt = player->position();
    const engine::Vector3 goalAt = destination->position();
    const float threshold = positionThreshold * positionThreshold;
    // Distances are measured from the last search, not the last frame, so slow drift adds up: at
    // 0.04 m a frame, the third frame gives 0.12 m, squared 0.0144, which passes the limit of
    // 0.01.
    if (searched_ && engine::SqrMagnitude(chaserAt - lastPlayerPos) < threshold &&
        engine::SqrMagnitude(goalAt - lastDestinationPos) < threshold) {
        return;
    }
    FindShortestPath();
    lastPlayerPos = chaserAt;
    lastDestinationPos = goalAt;
    searched_ = true;
}

// The patrol goal hops to a random node once the chaser reaches it. The first and the last
// node are left out where there are others to choose.
void PathManager::MovePatrolGoal() {
    engine::Transform* goal = TrafficDestino.get();
    const int count = Graph().NodeCount();
    if (goal == nullptr || count == 0 ||
        engine::Distance(player->position(), goal->position()) >= trafficDetectionRadius) {
        return;
    }
    // The upper bound is exclusive: five nodes give 1 to 3, two nodes give 0 or 1.
    const int node = count >= 3 ? engine::Random::Range(1, count - 1)
                                : engine::Random::Range(0, count);
    goal->SetPosition(graph_.Position(node));
}

// A right-angle turn anywhere on the route ahead within reach slows the chaser; it is not
// undone by the straight stretches after it.
void PathManager::CheckCorners(float deltaTime) {
    PathPoint* corner = nullptr;
    for (size_t i = 2; i < currentPath.size() && corner == nullptr; ++i) {
        PathPoint* a = currentPath[i - 2].get();
        PathPoint* b = currentPath[i - 1].get();
        PathPoint* c = currentPath[i].get();
        if (a == nullptr || b == nullptr || c == nullptr) {
            continue;
        }
        const engine::Vector3 middle = b->Point().position();
        const float angle = TurnAngle(a->Point().position(), middle, c->Point().position());
        // With a tolerance of 15, turns from 75 to 105 degrees count. The first match in route
        // order ends the loop.
        if (std::abs(angle - 90.0f) <= kCornerTolerance &&
            engine::Distance(player->position(), middle) < kCornerReach) {
            corner = b;
        }
    }
    if (corner != nullptr) {
        stopShortDistance = kDirectCornerReach;
        OnPlayerNearLCorner(corner);
        return;
    }
    if (currentPath.size() > 2) {
        stopShortDistance = kDirectReach;
    }
    Time300 += deltaTime;
}

void PathManager::RestoreNormalPace() {
    Time300 = 0.0f;
    pacedForPatrol_ = Traffic;
    if (AIConfigAsset) {
        AIConfigAsset->Curve = false;
    }
    SetPace(Traffic ? PatrolPace : ChasePace);
}

void PathManager::SetPace(const Pace& pace) {
    if (AIConfigAsset) {
        AIConfigAsset->RealMinSpeed = pace.minSpeed;
        AIConfigAsset->RealMaxSpeed = pace.maxSpeed;
    }
    if (CarController) {
        CarController->MaxMotorTorques = pace.torque;
    }
}

void PathManager::RescueWhenStuck(float deltaTime) {
    game::CarController* chaser = CarController.get();
    if (chaser == nullptr) {
        return;
    }
    speed = std::abs(chaser->CurrentSpeed());
    if (speed >= kStuckSpeed || !AIConfigAsset || !AIConfigAsset->InPursuit) {
        history.clear();
        timer = 0.0f;
        return;
    }
    timer += deltaTime;
    if (timer < 1.0f) {
        return;
    }
    // Taking off one second instead of zeroing the timer keeps the remainder, so the samples stay
    // a second apart on average.
    timer -= 1.0f;
    history.push_back(speed);
    engine::Log::Info("Valor salvo: {}", speed);
    if (static_cast<int>(history.size()) < kStuckSamples) {
        return;
    }
    const auto [slowest, fastest] = std::minmax_element(history.begin(), history.end());
    // Samples of 0.2, 0.5, 0.3 and 0.9 spread over 0.7 m/s and trigger the rescue; a spread from
    // 0.5 to 2.5 does not. The history is cleared either way, so the next verdict needs four new
    // samples.
    if (*fastest - *slowest < kStuckVariation) {
        engine::Log::Info("Velocidade constante por 4 segundos");
        PutBackOnRoute();
    }
    history.clear();
}

// Back on its wheels at the route's first node, facing the second, at the height it had.
void PathManager::PutBackOnRoute() {
    // RescueWhenStuck, the only caller, has already checked that the chaser exists.
    game::CarController* chaser = CarController.get();
    PathPoint* first = currentPath.size() >= 2 ? currentPath[0].get() : nullptr;
    PathPoint* second = currentPath.size() >= 2 ? currentPath[1].get() : nullptr;
    if (first == nullptr || second == nullptr) {
        chaser->ResetVehicle();
        return;
    }
    const engine::Vector3 from = first->Point().position();
    const engine::Vector3 towards = second->Point().position() - from;
    const float height = chaser->RB() != nullptr ? chaser->RB()->position().y
                                                 : chaser->transform().position().y;
    VehiclePlace place;
    place.position = {from.x, height, from.z};
    // Two nodes at one spot give no direction to look in, so the chaser then keeps its own
    // heading.
    place.heading = engine::SqrMagnitude(towards) > 0.0f
                        ? engine::EulerAngles(engine::LookRotation(towards)).y
                        : engine::EulerAngles(chaser->transform().rotation()).y;
    chaser->ResetVehicleAt(place);
}

void PathManager::MarkRoute(bool onRoute) {
    for (const engine::Ref<PathPoint>& point : currentPath) {
        if (point) {
            point->UpdatePathStatus(onRoute);
        }
    }
}

}  // namespace game
