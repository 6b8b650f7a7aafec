#pragma once

#include "game/common/Settings.h"

#include <nlohmann/json_fwd.hpp>

namespace game {

// The access point to the settings asset "Settings", read from the game's
// data folder (settings.json) on first use and kept for the process.
class B {
public:
    static game::Settings& Settings();
    static game::GameSettings& GameSettings() { return Settings().GameSettings; }
    static game::ResourcesSettings& ResourcesSettings() { return Settings().ResourcesSettings; }

    // Fills settings from the asset's JSON; missing fields keep their defaults.
    static game::Settings FromJson(const nlohmann::json& json);
    // Forgets the cached asset so the next use reads it again (tests, tools).
    static void Unload();
};

}  // namespace game
