/*
 * Flips or clears one sprint flag and passes each change to the panel; a cancel without a running
 * sprint sends nothing.
 */
#include "game/control/touch/SprintJump.h"

#include "game/control/touch/UICanvasControllerInput.h"

namespace game {

void SprintJump::Toggle() {
    Apply(!Sprinting);
}

void SprintJump::CancelEntry() {
    if (Sprinting) {
        Apply(false);
    }
}

void SprintJump::Apply(bool sprinting) {
    Sprinting = sprinting;
    if (game::UICanvasControllerInput* panel = Panel.get()) {
        panel->VirtualSprintInput(sprinting);
    }
}

}  // namespace game
