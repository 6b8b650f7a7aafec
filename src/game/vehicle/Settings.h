/*
 * Bundles the game, resource and layer settings into one value.
 */
#pragma once

#include "game/vehicle/GameSettings.h"
#include "game/vehicle/LayerSettings.h"
#include "game/vehicle/ResourcesSettings.h"

namespace game {

// The settings asset "Settings".
struct Settings {
    // The game:: prefix keeps the type distinct from the member of the same name.
    game::GameSettings GameSettings;
    game::ResourcesSettings ResourcesSettings;
    game::LayerSettings LayerSettings;
};

}  // namespace game
