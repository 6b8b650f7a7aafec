#pragma once

#include "engine/math/Vector.h"

namespace engine {

// One pooled traffic vehicle as the traffic system sees it. The game
// implements it on its vehicles: the engine never knows what drives them.
class ITrafficVehicle {
public:
    virtual ~ITrafficVehicle() = default;

    // Wakes the vehicle on lane `lane` at `distance` metres along it, facing along it.
    virtual void Spawn(int lane, float distance) = 0;
    // Puts the vehicle back in the pool, asleep.
    virtual void Despawn() = 0;
    virtual bool IsSpawned() const = 0;
    virtual Vector3 Position() const = 0;
    // Metres per second.
    virtual Vector3 Velocity() const = 0;
};

// Makes the traffic system's pool; the game implements it with its vehicle templates.
class ITrafficVehicleSource {
public:
    virtual ~ITrafficVehicleSource() = default;

    // The pool's vehicle number `index`, asleep; null when it cannot be made.
    virtual ITrafficVehicle* CreateVehicle(int index) = 0;
};

}  // namespace engine
