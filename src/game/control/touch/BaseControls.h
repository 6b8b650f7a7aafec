#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class CarControllerInput;

// Base of the touch panels that drive the player's vehicle input.
class BaseControls : public engine::Behaviour {
public:
    engine::Ref<game::CarControllerInput> UserInput;

    virtual void Init(game::CarControllerInput* userInput);
};

}  // namespace game
