#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"

namespace game {

// The player turning the vehicle camera by hand: a mouse drag with the right
// button held, or the gamepad's right stick. The rig reads it after Update.
class CameraLookInput : public engine::Behaviour {
public:
    // Drag units per second at full stick; a mouse drag gives its pixels.
    float StickSpeed = 400.0f;
    float StickDeadZone = 0.2f;

    bool isRotatingWithMouse = false;
    // This frame's drag: x turns the view, y tilts it.
    engine::Vector2 OutputVector{0.0f};

    void Update() override;
};

}  // namespace game
