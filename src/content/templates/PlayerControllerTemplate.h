#pragma once

#include "engine/core/Template.h"

namespace engine {
class GameObject;
}

namespace content {

// The player object: a PlayerController with the vehicle input as the one
// component it binds along. The desktop variant reads the input map, so keys
// and a gamepad both drive; the phone variant is driven by the on-screen
// controls and reads only the fixed keys.
const engine::Template& PlayerControllerTemplate();
const engine::Template& MobilePlayerControllerTemplate();

// Makes both variants known to the game by the names the settings asset uses.
void RegisterPlayerControllerTemplates();

// The vehicle scene's controller, which puts the player into the given
// vehicle (or, without one, into the scene's first car) before the first
// frame. Registers the player-controller templates it creates the player from.
engine::GameObject* CreateGameController(engine::GameObject* playerVehicle);

}  // namespace content
