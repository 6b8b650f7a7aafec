#pragma once

#include "engine/audio/EngineVoice.h"
#include "engine/math/Vector.h"

namespace engine {
class GameObject;
}

namespace game {
class CarSFX;
class EngineSoundBridge;
class VehicleSFX;
}  // namespace game

namespace content {

// The sound of a vehicle template: tyres rolling and skidding per surface;
// on engine-driven vehicles also the wind, the turbo, the start and stop
// clips, the exhaust pops, the brake squeal and the engine's synthesizers
// (one at the engine, one heard from the seat) with the bridge that feeds them.
class VehicleSoundRig {
public:
    struct Placement {
        engine::Vector3 engine;
        engine::Vector3 exhaust;
        engine::Vector3 seat;
        engine::Vector3 brakes;
        int cylinders = 4;
        engine::EngineVoice voice;
    };

    struct Engine {
        game::CarSFX* sound = nullptr;
        game::EngineSoundBridge* bridge = nullptr;
    };

    // A hatchback's four behind a long, quiet silencer: deep and round.
    static Placement Car();
    // A short, open pipe and an airbox under the tank: bright, rasping, howling at the top.
    static Placement Motorcycle(int cylinders);

    static Engine Attach(engine::GameObject& vehicle, const Placement& placement);
    // Tyres only, for a vehicle without an engine.
    static game::VehicleSFX* AttachTyres(engine::GameObject& vehicle);
};

}  // namespace content
