#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/traffic/ITrafficVehicle.h"
#include "engine/traffic/TrafficLane.h"

#include <span>
#include <vector>

namespace engine {

class Transform;

// Where a lane crosses a junction: it enters at `entry` and leaves at `exit`
// metres along the lane (exit may wrap past the lane's length).
struct TrafficJunctionCrossing {
    int junction = -1;
    float entry = 0.0f;
    float exit = 0.0f;
};

// The nearest thing in a vehicle's way.
struct TrafficLeader {
    bool found = false;
    // Metres from the vehicle's centre to the leader's centre, along the route.
    float distance = 0.0f;
    // The leader's speed along the route (m/s).
    float speed = 0.0f;
};

// Road traffic: a pool of vehicles on looped lanes, kept at a target density
// by waking vehicles out of the observer's sight and putting far ones back to
// sleep. It also answers the drivers' questions: what is ahead of me, and may
// I enter this junction (one vehicle in a junction at a time).
class TrafficSystem : public Behaviour {
public:
    // Metres from the observer beyond which vehicles may wake, and within which they do.
    float SpawnMinDistance = 70.0f;
    float SpawnMaxDistance = 200.0f;
    // Metres from the observer beyond which vehicles out of sight go to sleep.
    float DespawnDistance = 240.0f;
    // Metres within which the observer can see a vehicle in its view.
    float SightDistance = 160.0f;
    // Degrees from the observer's forward axis that count as in view.
    float ViewHalfAngle = 75.0f;
    // Metres kept free around a waking vehicle.
    float SpawnClearance = 18.0f;
    // Metres either side of a vehicle's heading in which others count as in its way.
    float LaneHalfWidth = 1.6f;
    // Seconds between two rounds of waking and sleeping.
    float UpdateInterval = 0.25f;

    // The traffic system of the loaded scene, or null.
    static TrafficSystem* Instance();

    int AddLane(TrafficLane lane);
    const std::vector<TrafficLane>& Lanes() const { return lanes_; }
    int AddJunction(Vector3 center, float radius);
    // The junctions lane `lane` passes through, in driving order.
    const std::vector<TrafficJunctionCrossing>& Crossings(int lane) const;

    // Makes the pool of `poolSize` vehicles through `source`.
    void Populate(ITrafficVehicleSource& source, int poolSize);
    // The pool's vehicle number `index`, or null.
    ITrafficVehicle* Vehicle(int index) const;

    // Whose sight vehicles wake out of; none: anywhere counts as out of sight.
    void SetObserver(Transform* observer);
    // Something traffic queues behind (the player's vehicle).
    void AddObstacle(Transform* obstacle);

    int PoolSize() const { return static_cast<int>(pool_.size()); }
    int TargetDensity() const { return targetDensity_; }
    // Clamped to 0..PoolSize().
    void SetTargetDensity(int density);
    int CurrentDensity() const;

    // The nearest vehicle or obstacle within LaneHalfWidth of the route ahead
    // (a polyline starting at the asking vehicle): its distance is measured
    // along the route, its speed along the route where it stands.
    TrafficLeader FindLeader(const ITrafficVehicle& self, std::span<const Vector3> route) const;
    // True when `who` holds the junction now (it was free or already its own).
    bool RequestJunction(int junction, const ITrafficVehicle& who);
    void ReleaseJunction(int junction, const ITrafficVehicle& who);
    const ITrafficVehicle* JunctionHolder(int junction) const;

    bool InSight(Vector3 position) const;
    // One round of waking and sleeping now.
    void Refresh();
    // The next round (on the next frame) fills the lanes up to the target
    // density at once, between the spawn distances and in the observer's
    // sight too: for a scene's opening, before anyone has looked down the
    // street, which would otherwise stay empty until traffic drives into view.
    void SeedOnNextRound();

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    struct Junction {
        Vector3 center{0.0f};
        float radius = 0.0f;
        const ITrafficVehicle* holder = nullptr;
    };
    struct Obstacle {
        Ref<Transform> transform;
        Vector3 lastPosition{0.0f};
        Vector3 velocity{0.0f};
    };

    void MeasureCrossings(int lane);
    void TrackObstacles(float deltaTime);
    void ReleaseLeftJunctions();
    void SleepFarVehicles();
    void WakeVehicles();
    bool TryWake(ITrafficVehicle& vehicle);
    bool MayWakeAt(Vector3 position) const;
    bool IsClear(Vector3 position) const;
    Vector3 ObserverPosition() const;

    std::vector<TrafficLane> lanes_;
    std::vector<std::vector<TrafficJunctionCrossing>> crossings_;
    std::vector<Junction> junctions_;
    std::vector<ITrafficVehicle*> pool_;
    std::vector<Obstacle> obstacles_;
    Ref<Transform> observer_;
    int targetDensity_ = 0;
    float sinceRefresh_ = 0.0f;
    bool seeding_ = false;
};

}  // namespace engine
