#pragma once

namespace content {

// Makes the vehicle templates and the ground detection known to the game by
// name (the settings asset and --vehicle refer to them). Safe to call again.
void RegisterVehicleTemplates();

}  // namespace content
