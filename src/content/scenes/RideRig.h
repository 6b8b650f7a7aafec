#pragma once

namespace engine {
class GameObject;
}

namespace content {

// What every riding scene gives the player once the vehicles stand: the
// camera rig and the rider's stand-in head, bound to whatever the player
// drives (the next-car key too), and the ride's on-screen readout, whose
// canvas it returns.
class RideRig {
public:
    static engine::GameObject* Build();
};

}  // namespace content
