#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

// The first ride's help panel: shown until the player closes it once ("Tutorial" stored).
class Tutorial : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Button;

    // Whether the panel should still be shown.
    static bool Pending();

    void ActiveButton();
    void Exit();
};

}  // namespace game
