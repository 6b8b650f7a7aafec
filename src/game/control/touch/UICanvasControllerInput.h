#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

#include <string>
#include <vector>

namespace engine {
class CharacterController;
class RectTransform;
}  // namespace engine

namespace game {

class VelmoInputs;

// The on-foot touch panel: hands the move stick, the look pad and the jump
// and sprint buttons to the walking character's input. While it is shown the
// mouse no longer looks around (on a phone it is a finger) and the cursor
// stays free; hiding it stops the character and gives the mouse back.
class UICanvasControllerInput : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::RectTransform>> RectTransform;
    std::string Name;
    engine::Ref<game::VelmoInputs> velmoInputs;
    engine::Ref<engine::CharacterController> _controller;

    // Binds the character's input (the mediator's, at binding).
    void Bind(game::VelmoInputs* inputs);

    void VirtualMoveInput(engine::Vector2 virtualMoveDirection);
    void VirtualLookInput(engine::Vector2 virtualLookDirection);
    void VirtualJumpInput(bool virtualJumpState);
    void VirtualSprintInput(bool virtualSprintState);

    // Puts each control at its stored place and scale (index {0} in the keys);
    // absent keys give (0, 0) and scale 1.
    void Load();
    static float Map(float valorOriginal, float minOriginal, float maxOriginal, float minDestino,
                     float maxDestino);

    void OnEnable() override;
    void OnDisable() override;

private:
    void TakeInput(bool panelShown);
};

}  // namespace game
