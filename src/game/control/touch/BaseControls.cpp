/*
 * Hands a panel the input it drives; a later call replaces it.
 */
#include "game/control/touch/BaseControls.h"

#include "game/control/CarControllerInput.h"

namespace game {

void BaseControls::Init(game::CarControllerInput* userInput) {
    UserInput = userInput;
}

}  // namespace game
