#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/traffic/ITrafficVehicle.h"

#include <memory>
#include <vector>

namespace game {

class AIPath;
class TrafficAIControl;

// A pooled traffic car as the traffic system sees it: spawning puts it on a
// lane's path at rest and wakes it; despawning puts it to sleep.
class TrafficCar : public engine::Behaviour, public engine::ITrafficVehicle {
public:
    // The path of each of the traffic system's lanes, by lane index.
    std::shared_ptr<const std::vector<engine::Ref<AIPath>>> LanePaths;

    void Spawn(int lane, float distance) override;
    void Despawn() override;
    bool IsSpawned() const override;
    engine::Vector3 Position() const override;
    engine::Vector3 Velocity() const override;

    int Lane() const { return lane_; }

private:
    int lane_ = -1;
};

}  // namespace game
