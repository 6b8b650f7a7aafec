#include "game/control/CharacterInput.h"

#include "engine/input/Input.h"
#include "engine/ui/Button.h"

namespace game {

void CharacterInput::Start() {
    engine::Behaviour::Start();
    if (EntrerInCarBtn) {
        buttonClick_ = EntrerInCarBtn->onClick.Add([this] { OnEntrerInCar.Invoke(); });
    }
}

void CharacterInput::Update() {
    engine::Behaviour::Update();
    if (engine::Input::GetKeyDown(EnterExitKeyboardKey) ||
        engine::Input::GetKeyDown(EnterExitGamepadKey)) {
        OnEntrerInCar.Invoke();
    }
}

// The button may outlive this component; it must not call into a destroyed one.
void CharacterInput::OnDestroy() {
    if (EntrerInCarBtn) {
        EntrerInCarBtn->onClick.Remove(buttonClick_);
    }
    engine::Behaviour::OnDestroy();
}

}  // namespace game
