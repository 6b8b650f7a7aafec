#pragma once

#include "engine/math/Vector.h"

namespace engine {
class GameObject;
}

namespace content {

// The effects rig of the vehicle templates: an "Effects" child holding the
// vehicle's effects component, its skid-mark template and collision sparks,
// and for a motor vehicle the exhaust puffs, backfire flame and boost flame
// at the end of its exhaust.
class VehicleEffects {
public:
    struct Exhaust {
        // In the vehicle's own space: where the pipe ends and where it points.
        engine::Vector3 end{0.0f};
        engine::Vector3 direction{0.0f, 0.0f, -1.0f};
    };

    // Tyres, skid marks (of `skidWidth` metres) and sparks alone: the bicycle.
    static void AttachTyreEffects(engine::GameObject& root, float skidWidth);
    // Everything, the engine's effects at the exhaust.
    static void AttachEngineEffects(engine::GameObject& root, float skidWidth,
                                    const Exhaust& exhaust);
};

}  // namespace content
