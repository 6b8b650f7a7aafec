/*
 * Runs pooled traffic on looped lanes. Each frame it updates obstacle speeds and frees junctions
 * whose holder has gone, then at intervals puts surplus or distant vehicles to sleep and wakes
 * others at random lane points. Lanes and junctions may be added in any order, because the
 * crossings are measured again when either is added. Vehicles are held as plain pointers that this
 * class does not delete, so they must outlive their use here. Drivers call in between updates to
 * find what is ahead and to claim junctions.
 */
#include "engine/traffic/TrafficSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Metres between samples when looking for crossings, so entries and exits are accurate to about
// this much.
constexpr float kCrossingSampleStep = 1.0f;
// Tries at random lane points per round of waking.
constexpr int kWakeTries = 12;
// Vehicles woken per round at most, so a density change spreads over a few rounds.
constexpr int kWakesPerRound = 3;
// Tries per vehicle when seeding: the whole density must find room at once.
constexpr int kSeedTries = 60;
constexpr float kDegreesToRadians = 3.14159265f / 180.0f;

Ref<TrafficSystem>& CurrentInstance() {
    static Ref<TrafficSystem> instance;
    return instance;
}

}  // namespace

TrafficSystem* TrafficSystem::Instance() {
    return CurrentInstance().get();
}

// The system that woke last becomes the instance, even when another is still alive.
void TrafficSystem::Awake() {
    Behaviour::Awake();
    if (CurrentInstance() && CurrentInstance().get() != this) {
        Log::Warning("TrafficSystem: a second traffic system replaces the first");
    }
    CurrentInstance() = this;
}

void TrafficSystem::OnDestroy() {
    // A replaced system may be destroyed after its successor woke, so only the current instance
    // clears the reference.
    if (CurrentInstance().get() == this) {
        CurrentInstance() = nullptr;
    }
    Behaviour::OnDestroy();
}

int TrafficSystem::AddLane(TrafficLane lane) {
    if (lane.length() <= 0.0f) {
        Log::Warning("TrafficSystem: a lane without length is ignored");
        return -1;
    }
    lanes_.push_back(std::move(lane));
    // crossings_ grows in step with lanes_, as the same index is used for both, and it must have
    // its slot before the measuring fills it.
    crossings_.emplace_back();
    MeasureCrossings(static_cast<int>(lanes_.size()) - 1);
    return static_cast<int>(lanes_.size()) - 1;
}

int TrafficSystem::AddJunction(Vector3 center, float radius) {
    // Written as a negation so that a NaN radius is refused too. The height is not checked because
    // junction tests ignore y.
    if (!(radius > 0.0f) || !std::isfinite(center.x) || !std::isfinite(center.z)) {
        Log::Warning("TrafficSystem: a junction needs a finite centre and a positive radius");
        return -1;
    }
    junctions_.push_back({center, radius, nullptr});
    for (int lane = 0; lane < static_cast<int>(lanes_.size()); ++lane) {
        MeasureCrossings(lane);
    }
    return static_cast<int>(junctions_.size()) - 1;
}

// The reference points into crossings_, so do not keep it across AddLane, which may reallocate the
// vector. An unknown lane gets a shared empty list.
const std::vector<TrafficJunctionCrossing>& TrafficSystem::Crossings(int lane) const {
    static const std::vector<TrafficJunctionCrossing> none;
    return lane >= 0 && lane < static_cast<int>(crossings_.size()) ? crossings_[static_cast<size_t>(lane)]
                                                                   : none;
}

// Walks the lane a metre at a time and notes where it enters and leaves each junction.
void TrafficSystem::MeasureCrossings(int laneIndex) {
    const TrafficLane& lane = lanes_[static_cast<size_t>(laneIndex)];
    std::vector<TrafficJunctionCrossing>& crossings = crossings_[static_cast<size_t>(laneIndex)];
    crossings.clear();
    const int samples = static_cast<int>(std::ceil(lane.length() / kCrossingSampleStep));
    for (int junction = 0; junction < static_cast<int>(junctions_.size()); ++junction) {
        const Junction& j = junctions_[static_cast<size_t>(junction)];
        // The test is flat: with y dropped, a junction acts as an upright cylinder, and height
        // differences between lane and centre do not matter.
        auto inside = [&](float distance) {
            Vector3 offset = lane.Sample(distance).position - j.center;
            offset.y = 0.0f;
            return SqrMagnitude(offset) <= j.radius * j.radius;
        };
        // Start outside the junction so each crossing is seen whole.
        int start = 0;
        while (start < samples && inside(static_cast<float>(start) * kCrossingSampleStep)) {
            ++start;
        }
        // Every sample lies inside, so there is no entry or exit to record and the lane gets no
        // crossing for this junction.
        if (start == samples) {
            continue;
        }
        bool wasInside = false;
        TrafficJunctionCrossing crossing{junction, 0.0f, 0.0f};
        // Walks one full loop from an outside point; the inclusive bound closes a crossing that
        // reaches right up to that point. On a 100 m lane with a junction covering 95 to 5, the
        // walk starts at 6, enters at 95 and leaves at sample 106, stored as 6. An exit smaller
        // than its entry therefore means that the crossing spans the lane's start.
        for (int i = 0; i <= samples; ++i) {
            const float distance = static_cast<float>(start + i) * kCrossingSampleStep;
            const bool isInside = inside(distance);
            if (isInside && !wasInside) {
                crossing.entry = Mathf::Repeat(distance, lane.length());
            } else if (!isInside && wasInside) {
                crossing.exit = Mathf::Repeat(distance, lane.length());
                crossings.push_back(crossing);
            }
            wasInside = isInside;
        }
    }
    // Crossings were gathered junction by junction, so they are sorted into driving order here.
    std::sort(crossings.begin(), crossings.end(),
              [](const TrafficJunctionCrossing& a, const TrafficJunctionCrossing& b) {
                  return a.entry < b.entry;
              });
}

// Only tops the pool up: a second call with a larger size adds the difference, and a smaller size
// removes nothing. Vehicles that cannot be made are skipped, so PoolSize() may end below the size
// asked for.
void TrafficSystem::Populate(ITrafficVehicleSource& source, int poolSize) {
    for (int index = static_cast<int>(pool_.size()); index < poolSize; ++index) {
        ITrafficVehicle* vehicle = source.CreateVehicle(index);
        if (vehicle == nullptr) {
            Log::Warning("TrafficSystem: vehicle {} of the pool could not be made", index);
            continue;
        }
        pool_.push_back(vehicle);
    }
    SetTargetDensity(targetDensity_);
}

ITrafficVehicle* TrafficSystem::Vehicle(int index) const {
    return index >= 0 && index < PoolSize() ? pool_[static_cast<size_t>(index)] : nullptr;
}

void TrafficSystem::SetObserver(Transform* observer) {
    observer_ = observer;
}

void TrafficSystem::AddObstacle(Transform* obstacle) {
    if (obstacle != nullptr) {
        // Starting from the present position keeps the first measured velocity from including a
        // jump from the origin.
        obstacles_.push_back({obstacle, obstacle->position(), Vectors::zero});
    }
}

void TrafficSystem::SetTargetDensity(int density) {
    // The limit is the pool as it is now, so call this after Populate: with an empty pool any
    // request becomes 0.
    targetDensity_ = std::clamp(density, 0, PoolSize());
}

int TrafficSystem::CurrentDensity() const {
    return static_cast<int>(std::count_if(pool_.begin(), pool_.end(),
                                          [](const ITrafficVehicle* v) { return v->IsSpawned(); }));
}

// Projects each awake vehicle and live obstacle onto the route and keeps the closest match. For a
// route from (0,0,0) through (0,0,10) to (10,0,10), something at (4,0,10.5) misses the first
// segment, then matches the second at t 0.4, giving a distance of 10 + 4 = 14. If it moves at
// (3,0,5), its speed along that segment is 3.
TrafficLeader TrafficSystem::FindLeader(const ITrafficVehicle& self,
                                        std::span<const Vector3> route) const {
    TrafficLeader leader;
    const float reach = LaneHalfWidth * LaneHalfWidth;
    // Where along the route a point first comes within the lane, if it does.
    auto consider = [&](Vector3 other, Vector3 velocity) {
        float along = 0.0f;
        for (size_t i = 0; i + 1 < route.size(); ++i) {
            const Vector3 from = route[i];
            Vector3 segment = route[i + 1] - from;
            segment.y = 0.0f;
            const float span = SqrMagnitude(segment);
            Vector3 offset = other - from;
            offset.y = 0.0f;
            const float t = span > 0.0f ? std::clamp(Dot(offset, segment) / span, 0.0f, 1.0f) : 0.0f;
            const float length = std::sqrt(span);
            // The distance along the route cannot shrink in later segments, so this candidate can
            // no longer beat the leader already found.
            if (leader.found && along + t * length >= leader.distance) {
                return;
            }
            // On the first segment t is clamped to 0 for whatever is beside or behind the start,
            // so a follower close to the asking vehicle's tail is not taken for a leader.
            if (SqrMagnitude(offset - segment * t) <= reach && (i > 0 || t > 0.0f)) {
                const Vector3 direction = length > 0.0f ? segment / length : Vectors::zero;
                leader = {true, along + t * length, Dot(velocity, direction)};
                return;
            }
            along += length;
        }
    };
    for (const ITrafficVehicle* vehicle : pool_) {
        if (vehicle != &self && vehicle->IsSpawned()) {
            consider(vehicle->Position(), vehicle->Velocity());
        }
    }
    for (const Obstacle& obstacle : obstacles_) {
        if (const Transform* transform = obstacle.transform.get()) {
            consider(transform->position(), obstacle.velocity);
        }
    }
    return leader;
}

bool TrafficSystem::RequestJunction(int junction, const ITrafficVehicle& who) {
    // An index that names no junction, such as the -1 from a refused AddJunction, never holds a
    // driver up.
    if (junction < 0 || junction >= static_cast<int>(junctions_.size())) {
        return true;
    }
    Junction& j = junctions_[static_cast<size_t>(junction)];
    if (j.holder == nullptr || j.holder == &who) {
        j.holder = &who;
        return true;
    }
    return false;
}

void TrafficSystem::ReleaseJunction(int junction, const ITrafficVehicle& who) {
    // Only the holder can release, so a late call from a vehicle that has already lost the
    // junction does not free it under the next one.
    if (junction >= 0 && junction < static_cast<int>(junctions_.size()) &&
        junctions_[static_cast<size_t>(junction)].holder == &who) {
        junctions_[static_cast<size_t>(junction)].holder = nullptr;
    }
}

const ITrafficVehicle* TrafficSystem::JunctionHolder(int junction) const {
    return junction >= 0 && junction < static_cast<int>(junctions_.size())
               ? junctions_[static_cast<size_t>(junction)].holder
               : nullptr;
}

Vector3 TrafficSystem::ObserverPosition() const {
    const Transform* observer = observer_.get();
    // Zero is only a filler when there is no observer. Callers must check observer_ themselves
    // before measuring distances from it.
    return observer != nullptr ? observer->position() : Vectors::zero;
}

bool TrafficSystem::InSight(Vector3 position) const {
    const Transform* observer = observer_.get();
    if (observer == nullptr) {
        return false;
    }
    // Range and angle are both judged on the ground plane, so the observer's height and pitch do
    // not count. Nothing standing in between is considered either.
    Vector3 offset = position - observer->position();
    offset.y = 0.0f;
    const float distance = Magnitude(offset);
    if (distance > SightDistance) {
        return false;
    }
    Vector3 forward = observer->forward();
    forward.y = 0.0f;
    // Close by, a vehicle is heard and glimpsed whichever way the observer looks.
    return distance < SpawnMinDistance * 0.5f ||
           Dot(Normalized(forward), offset / std::max(distance, 1e-3f)) >=
               std::cos(ViewHalfAngle * kDegreesToRadians);
}

void TrafficSystem::Update() {
    const float deltaTime = Time::deltaTime();
    TrackObstacles(deltaTime);
    ReleaseLeftJunctions();
    sinceRefresh_ += deltaTime;
    // Seeding does not wait for the interval, so the round runs on the next frame.
    if (sinceRefresh_ >= UpdateInterval || seeding_) {
        sinceRefresh_ = 0.0f;
        Refresh();
    }
}

void TrafficSystem::TrackObstacles(float deltaTime) {
    // Dead obstacles must go first, because the loop below dereferences each transform without a
    // check.
    std::erase_if(obstacles_, [](const Obstacle& obstacle) { return !obstacle.transform; });
    for (Obstacle& obstacle : obstacles_) {
        const Vector3 now = obstacle.transform->position();
        // Speed comes from movement between frames: 0.5 m in 0.02 s is 25 m/s. A frame with no
        // elapsed time gives zero instead of dividing by it.
        obstacle.velocity = deltaTime > 0.0f ? (now - obstacle.lastPosition) / deltaTime : Vectors::zero;
        obstacle.lastPosition = now;
    }
}

// A holder that went to sleep or drove out of its junction lets it go.
void TrafficSystem::ReleaseLeftJunctions() {
    for (Junction& junction : junctions_) {
        if (junction.holder == nullptr) {
            continue;
        }
        Vector3 offset = junction.holder->Position() - junction.center;
        offset.y = 0.0f;
        const float reach = junction.radius + LaneHalfWidth * 2.0f;
        // The factor 4 on squared values doubles the reach. A 10 m junction has a reach of 13.2 m,
        // so its holder keeps it up to 26.4 m from the centre; a vehicle granted it from farther
        // away loses it at the next Update.
        if (!junction.holder->IsSpawned() || SqrMagnitude(offset) > reach * reach * 4.0f) {
            junction.holder = nullptr;
        }
    }
}

void TrafficSystem::Refresh() {
    // Sleeping comes first so that freed vehicles can wake again in the same round. The seeding
    // flag is cleared last because the waking steps read it.
    SleepFarVehicles();
    WakeVehicles();
    seeding_ = false;
}

void TrafficSystem::SeedOnNextRound() {
    seeding_ = true;
}

void TrafficSystem::SleepFarVehicles() {
    const Vector3 observer = ObserverPosition();
    const bool hasObserver = static_cast<bool>(observer_);
    // Negative when vehicles are lacking; then only distant ones go to sleep. Vehicles in sight
    // are left alone, so the density can stay above the target until the observer looks away.
    int surplus = CurrentDensity() - targetDensity_;
    for (ITrafficVehicle* vehicle : pool_) {
        if (!vehicle->IsSpawned() || InSight(vehicle->Position())) {
            continue;
        }
        // DespawnDistance should stay above SpawnMaxDistance (240 against 200 by default), or
        // vehicles could wake only to be put to sleep in the next round.
        const bool far = hasObserver && Distance(vehicle->Position(), observer) > DespawnDistance;
        if (far || surplus > 0) {
            vehicle->Despawn();
            // Distant vehicles count towards the surplus too. With 10 awake and a target of 8, two
            // distant ones going to sleep leave no reason to remove nearer ones after them.
            --surplus;
        }
    }
}

void TrafficSystem::WakeVehicles() {
    if (lanes_.empty()) {
        return;
    }
    int wakes = 0;
    for (ITrafficVehicle* vehicle : pool_) {
        // The density is counted afresh for each vehicle, so it includes those just woken. Only
        // successful wakes use up the round's limit, which seeding ignores.
        if (CurrentDensity() >= targetDensity_ || (!seeding_ && wakes >= kWakesPerRound)) {
            return;
        }
        if (!vehicle->IsSpawned() && TryWake(*vehicle)) {
            ++wakes;
        }
    }
}

bool TrafficSystem::TryWake(ITrafficVehicle& vehicle) {
    const int tries = seeding_ ? kSeedTries : kWakeTries;
    for (int attempt = 0; attempt < tries; ++attempt) {
        // Lanes are drawn by index without regard to length, so a short lane is not tried less for
        // being short.
        const int lane = Random::Range(0, static_cast<int>(lanes_.size()));
        const TrafficLane& chosen = lanes_[static_cast<size_t>(lane)];
        const float distance = Random::Range(0.0f, chosen.length());
        if (MayWakeAt(chosen.Sample(distance).position)) {
            vehicle.Spawn(lane, distance);
            return true;
        }
    }
    // Finding no place is normal on crowded lanes; the vehicle stays asleep and can be tried again
    // in a later round.
    return false;
}

// Between the spawn distances, and out of sight unless seeding.
bool TrafficSystem::MayWakeAt(Vector3 position) const {
    if (!IsClear(position)) {
        return false;
    }
    // Without an observer there is no distance or view to respect, so a clear place is enough.
    if (!observer_) {
        return true;
    }
    const float fromObserver = Distance(position, ObserverPosition());
    if (fromObserver < SpawnMinDistance || fromObserver > SpawnMaxDistance) {
        return false;
    }
    return seeding_ || !InSight(position);
}

bool TrafficSystem::IsClear(Vector3 position) const {
    // Compared squared, 18 m becoming 324, to avoid square roots. Sleeping vehicles are ignored,
    // wherever they are.
    const float clearance = SpawnClearance * SpawnClearance;
    for (const ITrafficVehicle* vehicle : pool_) {
        if (vehicle->IsSpawned() && SqrMagnitude(vehicle->Position() - position) < clearance) {
            return false;
        }
    }
    for (const Obstacle& obstacle : obstacles_) {
        const Transform* transform = obstacle.transform.get();
        if (transform != nullptr && SqrMagnitude(transform->position() - position) < clearance) {
            return false;
        }
    }
    for (const Junction& junction : junctions_) {
        // Half the clearance is added to the radius, so around a 10 m junction nothing wakes
        // within 19 m of the centre and no vehicle appears in the middle of a crossing.
        const float reach = junction.radius + SpawnClearance * 0.5f;
        Vector3 offset = position - junction.center;
        offset.y = 0.0f;
        if (SqrMagnitude(offset) < reach * reach) {
            return false;
        }
    }
    return true;
}

}  // namespace engine
