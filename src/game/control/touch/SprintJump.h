#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class UICanvasControllerInput;

// The on-screen sprint button: a tap starts sprinting and another stops it;
// letting go of the move stick stops it too.
class SprintJump : public engine::Behaviour {
public:
    engine::Ref<game::UICanvasControllerInput> Panel;
    bool Sprinting = false;

    void Toggle();
    // Ends a sprint the button started.
    void CancelEntry();

private:
    void Apply(bool sprinting);
};

}  // namespace game
