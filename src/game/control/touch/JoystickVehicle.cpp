/*
 * Passes the x value that Follow returns for a finger to the vehicle input as its steering target,
 * and writes 0 there on release.
 */
#include "game/control/touch/JoystickVehicle.h"

#include "game/control/CarControllerInput.h"

namespace game {

void JoystickVehicle::Press(engine::PointerEventData& data) {
    // A touch steers at once, before the finger has moved.
    Drag(data);
    Analogico = true;
}

void JoystickVehicle::Drag(engine::PointerEventData& data) {
    inputX = Follow(data.position).x;
    if (game::CarControllerInput* input = CarControllerInput.get()) {
        input->TargetHorizontal = inputX;
    }
}

void JoystickVehicle::Release() {
    Roupas();
    inputX = 0.0f;
    Analogico = false;
    if (game::CarControllerInput* input = CarControllerInput.get()) {
        input->TargetHorizontal = 0.0f;
    }
}

}  // namespace game
