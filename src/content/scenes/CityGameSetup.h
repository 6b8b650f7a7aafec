#pragma once

namespace engine {
class GameObject;
}

namespace game {
class Intermediary;
}

namespace content {

// What the game scene adds for the player once the ride is set up: the settings panel beside
// the pause panel of the ride's interface `hud` (control layout, gearbox, sensitivity, camera
// reach, opacity, back to the garage menu), the first ride's help panel, and the workshop's
// double door bound to the player's mediator.
class CityGameSetup {
public:
    static void Build(engine::GameObject& hud, engine::GameObject* dashboard,
                      game::Intermediary* mediator);
};

}  // namespace content
