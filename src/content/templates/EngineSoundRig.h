#pragma once

#include "engine/math/Vector.h"

namespace engine {
class GameObject;
}

namespace game {
class VehicleEngineSound;
}

namespace content {

// The engine sound of a vehicle template: the synthesizer at the engine, a
// source for the exhaust pops at the tail pipe and the hook that feeds both.
class EngineSoundRig {
public:
    struct Placement {
        engine::Vector3 engine;
        engine::Vector3 exhaust;
        int cylinders = 4;
    };

    static game::VehicleEngineSound* Attach(engine::GameObject& vehicle,
                                            const Placement& placement);
};

}  // namespace content
