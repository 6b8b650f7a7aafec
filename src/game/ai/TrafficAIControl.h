#pragma once

#include "game/ai/PositioningAIControl.h"

namespace engine {
class ITrafficVehicle;
class TrafficSystem;
}  // namespace engine

namespace game {

// Drives a traffic car along its lane: slows for turns, keeps its distance
// to whatever is ahead (other traffic, the player), queues, and waits before
// a junction another car is in.
class TrafficAIControl : public PositioningAIControl {
public:
    // Metres kept to the car ahead when standing.
    float StandstillGap = 3.0f;
    // Seconds of headway kept to the car ahead when moving.
    float TimeHeadway = 1.2f;
    // m/s² of braking the driver plans with.
    float ComfortBraking = 4.0f;
    // Metres ahead in which the driver looks for a leader.
    float LookAhead = 45.0f;
    // Metres short of a junction where the car waits.
    float JunctionStopShort = 3.0f;

    // The vehicle the traffic system knows this car by, and its lane there.
    void Bind(engine::ITrafficVehicle* vehicle, int lane);
    bool WaitingAtJunction() const { return waitingAtJunction_; }
    // Metres to what is ahead, or a large number.
    float LeaderGap() const { return leaderGap_; }

    // The speed that stops within `distance` metres braking at `braking` m/s².
    static float StoppingSpeed(float distance, float braking);

    void FixedUpdate() override;

private:
    float SpeedForLeader(engine::TrafficSystem& traffic, float desired);
    float SpeedForJunctions(engine::TrafficSystem& traffic, float desired);

    engine::ITrafficVehicle* vehicle_ = nullptr;
    int lane_ = -1;
    bool waitingAtJunction_ = false;
    float leaderGap_ = 0.0f;
};

}  // namespace game
