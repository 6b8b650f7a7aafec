/*
 * Turns key presses into calls on the walking character's crouch, locomotion and camera, each
 * skipped when its reference is empty.
 */
#include "game/character/CharacterKeys.h"

#include "game/character/Crouch.h"
#include "game/character/IKPerson.h"
#include "game/character/ThirdPersonCamera.h"
#include "game/character/ThirdPersonController.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace game {

void CharacterKeys::Update() {
    ThirdPersonController* locomotion = Locomotion.get();
    // Without a locomotion reference the character counts as walking, so the crouch and view keys
    // still work.
    const bool riding =
        locomotion != nullptr && locomotion->IKPerson && locomotion->IKPerson->OnVehicle;
    // A paused game reads no keys of the character.
    if (riding || engine::Time::timeScale() <= 0.0f) {
        return;
    }
    if (engine::Input::GetKeyDown(CrouchKey) && Crouch) {
        Crouch->Crouc();
    }
    if (locomotion != nullptr) {
        if (engine::Input::GetKeyDown(RollKey)) {
            locomotion->Roll();
        }
        // Each press flips between walking and running; the key need not be held.
        if (engine::Input::GetKeyDown(RunKey)) {
            locomotion->Running = !locomotion->Running;
        }
    }
    if (Camera && engine::Input::GetButtonDown(ChangeViewButtonName)) {
        Camera->SelectCamera();
    }
}

}  // namespace game
