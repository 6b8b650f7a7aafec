/*
 * Turns the mouse or right stick into one drag value per frame; a held right mouse button wins
 * over the stick, and with neither the drag is cleared.
 */
#include "game/camera/CameraLookInput.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

namespace game {

void CameraLookInput::Update() {
    const engine::GamepadState& pad = engine::Input::System().gamepad();
    const engine::Vector2 stick(pad.axis(engine::GamepadAxis::RightX),
                                pad.axis(engine::GamepadAxis::RightY));
    if (engine::Input::GetMouseButton(1)) {
        isRotatingWithMouse = true;
        OutputVector = engine::Input::System().mouseDelta();
    } else if (pad.connected && engine::Magnitude(stick) > StickDeadZone) {
        isRotatingWithMouse = true;
        // The stick gives a rate, the mouse a finished distance, so only the stick is scaled by
        // time: 400 at full stick over 0.02 s gives 8.
        OutputVector = stick * StickSpeed * engine::Time::deltaTime();
    } else {
        isRotatingWithMouse = false;
        OutputVector = engine::Vector2(0.0f);
    }
}

}  // namespace game
