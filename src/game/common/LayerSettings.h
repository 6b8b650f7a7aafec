#pragma once

#include <cstdint>

namespace game {

// Layer masks kept with the settings for the level designer; nothing reads them.
struct LayerSettings {
    int32_t ResetCarTrigger = 0;
    int32_t RoadMask = 0;
    int32_t VehicleMask = 0;
};

}  // namespace game
