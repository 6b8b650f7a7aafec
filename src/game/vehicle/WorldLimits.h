#pragma once

#include "game/common/Singleton.h"

#include "engine/math/Bounds.h"
#include "engine/math/Vector.h"

namespace game {

// The part of a scene a vehicle may be in: above FloorHeight and, when the
// scene gives them, inside Bounds. A vehicle found outside is put back on the
// ground (VehicleRecovery). A scene without one keeps vehicles above the
// default floor only.
class WorldLimits : public Singleton<WorldLimits> {
public:
    // Metres; far below anything a scene builds.
    static constexpr float kDefaultFloorHeight = -50.0f;

    float FloorHeight = kDefaultFloorHeight;
    bool HasBounds = false;
    // World space.
    engine::Bounds Bounds;

    // Whether a vehicle at `position` is still in the scene's world.
    static bool Contains(engine::Vector3 position);
};

}  // namespace game
