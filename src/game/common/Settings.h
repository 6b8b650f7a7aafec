/*
 * Bundles the three settings sections; B::FromJson fills them by position, so their order matters.
 */
#pragma once

#include "game/common/GameSettings.h"
#include "game/common/LayerSettings.h"
#include "game/common/ResourcesSettings.h"

namespace game {

// The settings asset "Settings".
struct Settings {
    game::GameSettings GameSettings;
    game::ResourcesSettings ResourcesSettings;
    game::LayerSettings LayerSettings;
};

}  // namespace game
