/*
 * Polls the change-view button each frame and raises the event when it goes down.
 */
#include "game/camera/ChangeViewButton.h"

#include "engine/input/Input.h"

namespace game {

void ChangeViewButton::Update() {
    if (engine::Input::GetButtonDown(ChangeViewButtonName)) {
        OnChangeViewAction.Invoke();
    }
}

}  // namespace game
