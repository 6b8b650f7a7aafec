#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

#include <optional>

namespace game {

// A place a vehicle can be put back at: where its body stood (or, for a spawn
// point on the ground, how high above it the body is let go), and its heading
// in degrees about the world's up.
struct VehiclePlace {
    engine::Vector3 position{0.0f};
    float heading = 0.0f;
    float lift = 0.0f;
};

// Remembers where a vehicle last stood safely on its wheels, and tells where
// to put it back when it leaves the world: that place, else the nearest spawn
// point tagged "Respawn", else where it started.
class VehicleRecovery {
public:
    // Seconds on all wheels, upright, before a place counts as safe.
    static constexpr float kSettledSeconds = 0.5f;
    // Cosine of the largest tilt (about 20 degrees) a safe place may have.
    static constexpr float kUprightCosine = 0.94f;
    // Farther than this in one step (m) the vehicle was moved, not driven:
    // its wheels still tell of where it was.
    static constexpr float kLargestStepMotion = 2.5f;
    // A spawn point marks the ground: the body is let go this high above it (m).
    static constexpr float kRespawnLift = 1.0f;

    void SetStart(engine::Vector3 position, engine::Quaternion rotation);
    // Each physics step: whether the vehicle now stands on every wheel,
    // upright, in the world.
    void Track(engine::Vector3 position, engine::Quaternion rotation, bool standing, float dt);
    // Forgets the time on the wheels (after the vehicle was moved).
    void Interrupt() { standingFor_ = 0.0f; }

    bool HasSafePlace() const { return lastSafe_.has_value(); }
    VehiclePlace PlaceToReturnTo(engine::Vector3 from) const;

private:
    static VehiclePlace PlaceOf(engine::Vector3 position, engine::Quaternion rotation);
    static std::optional<VehiclePlace> NearestRespawn(engine::Vector3 from);

    VehiclePlace start_;
    std::optional<VehiclePlace> lastSafe_;
    float standingFor_ = 0.0f;
    std::optional<engine::Vector3> lastPosition_;
};

}  // namespace game
