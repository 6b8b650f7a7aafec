#include "game/ai/TrafficAIControl.h"

#include "game/ai/AIPath.h"
#include "game/vehicle/CarController.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/traffic/TrafficSystem.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace game {

namespace {

// Metres from centre to centre of two cars nose to tail.
constexpr float kCarLength = 4.6f;
// Points of the route ahead the driver looks along for a leader.
constexpr int kRoutePoints = 16;
// A desired speed below kHoldSpeed (m/s) means stand; below kHoldUnder (m/s)
// the car then holds on the hand brake.
constexpr float kHoldSpeed = 0.5f;
constexpr float kHoldUnder = 2.0f;

}  // namespace

void TrafficAIControl::Bind(engine::ITrafficVehicle* vehicle, int lane) {
    vehicle_ = vehicle;
    lane_ = lane;
}

float TrafficAIControl::StoppingSpeed(float distance, float braking) {
    return std::sqrt(2.0f * braking * std::max(distance, 0.0f));
}

void TrafficAIControl::FixedUpdate() {
    if (!Ready() || !HasConfig()) {
        return;
    }
    const float deltaTime = engine::Time::fixedDeltaTime();
    UpdateProgress(deltaTime);
    if (Reverse()) {
        ReverseStep(deltaTime);
        return;
    }
    const float speed = Speed();
    const RoutePoint target = RoutePointAhead(OffsetToTargetPoint() + SpeedFactorToTargetPoint() * speed);
    const RoutePoint turn = RoutePointAhead(OffsetTurnPrediction() + SpeedFactorToTurnPrediction() * speed);
    const float lookAngle = std::abs(SignedAngleTo(turn.Position));
    float desired = DesiredSpeed(lookAngle, MinSpeed(), SpeedLimit, MinSpeed(), MaxSpeed());
    desired = std::min(desired, SpeedLimit);
    if (engine::TrafficSystem* traffic = engine::TrafficSystem::Instance(); traffic != nullptr && vehicle_ != nullptr) {
        desired = SpeedForLeader(*traffic, desired);
        desired = SpeedForJunctions(*traffic, desired);
    }
    // Told to stand and nearly standing, the car holds on the hand brake: its
    // brake pedal would reverse it once stopped.
    handBrake_ = desired < kHoldSpeed && std::abs(speed) < kHoldUnder;
    if (handBrake_) {
        StopControls();
    } else {
        SetPedals(PedalFor(desired, speed));
    }
    SteerAt(target.Position);
    ApplyStuckLaw(deltaTime);
}

float TrafficAIControl::SpeedForLeader(engine::TrafficSystem& traffic, float desired) {
    // The route ahead from the car's nose, a few metres a point.
    std::array<engine::Vector3, kRoutePoints> route{};
    route[0] = transform().position();
    for (int i = 1; i < kRoutePoints; ++i) {
        route[static_cast<size_t>(i)] =
            RoutePointAhead(LookAhead * static_cast<float>(i) / (kRoutePoints - 1)).Position;
    }
    const engine::TrafficLeader leader = traffic.FindLeader(*vehicle_, route);
    if (!leader.found) {
        leaderGap_ = std::numeric_limits<float>::max();
        return desired;
    }
    leaderGap_ = leader.distance - kCarLength;
    const float room = leaderGap_ - StandstillGap;
    const float following = std::max(leader.speed, 0.0f) + room / TimeHeadway;
    return std::clamp(std::min(following, StoppingSpeed(room, ComfortBraking)), 0.0f, desired);
}

// The next junction on the lane is asked for in time to stop short of it;
// while another car holds it, this one stops there. Junctions behind are let go.
float TrafficAIControl::SpeedForJunctions(engine::TrafficSystem& traffic, float desired) {
    waitingAtJunction_ = false;
    const float length = AIPath ? AIPath->Length() : 0.0f;
    if (length <= 0.0f) {
        return desired;
    }
    const float speed = std::max(Speed(), 0.0f);
    const float approach = speed * speed / (2.0f * ComfortBraking) + JunctionStopShort + kCarLength;
    const float nose = kCarLength * 0.5f;
    for (const engine::TrafficJunctionCrossing& crossing : traffic.Crossings(lane_)) {
        const float span = engine::Mathf::Repeat(crossing.exit - crossing.entry, length);
        const float sinceEntry = engine::Mathf::Repeat(ProgressDistance() + nose - crossing.entry, length);
        const bool inside = sinceEntry <= span + kCarLength;
        const float toEntry = engine::Mathf::Repeat(crossing.entry - ProgressDistance() - nose, length);
        if (inside) {
            traffic.RequestJunction(crossing.junction, *vehicle_);
            continue;
        }
        traffic.ReleaseJunction(crossing.junction, *vehicle_);
        // A car queued behind another waits its turn: only the first may take the junction.
        if (toEntry > approach || leaderGap_ + nose < toEntry) {
            continue;
        }
        if (!traffic.RequestJunction(crossing.junction, *vehicle_)) {
            waitingAtJunction_ = true;
            desired = std::min(desired, StoppingSpeed(toEntry - JunctionStopShort, ComfortBraking));
        }
    }
    return desired;
}

}  // namespace game
