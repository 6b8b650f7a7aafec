#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class GameMenu;

// Always on in the game scene while the settings panel may be hidden: reads the panel's stored
// settings before the first frame, drives its long press each frame, and goes back to the menu.
class Cenas : public engine::Behaviour {
public:
    engine::Ref<game::GameMenu> GameMenu;

    void Start() override;
    void Update() override;
    void Load();
};

}  // namespace game
