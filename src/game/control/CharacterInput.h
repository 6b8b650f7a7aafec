#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector.h"

namespace engine {
class Button;
}

namespace game {

// The walking character's get-on request, from a key, a gamepad button or the
// on-screen button, as one notification.
class CharacterInput : public engine::Behaviour {
public:
    engine::KeyCode EnterExitKeyboardKey = engine::KeyCode::F;
    engine::KeyCode EnterExitGamepadKey = engine::KeyCode::JoystickButton3;
    engine::Ref<engine::Button> EntrerInCarBtn;
    engine::Event<> OnEntrerInCar;

    engine::Vector2 MoveInput() const { return moveInput_; }
    void SetMoveInput(engine::Vector2 value) { moveInput_ = value; }
    engine::Vector2 ViewInput() const { return viewInput_; }
    void SetViewInput(engine::Vector2 value) { viewInput_ = value; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Vector2 moveInput_{0.0f};
    engine::Vector2 viewInput_{0.0f};
    engine::EventHandle buttonClick_{};
};

}  // namespace game
