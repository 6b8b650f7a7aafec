#pragma once

#include "game/common/Layer.h"
#include "game/common/TemplateCatalog.h"

#include <vector>

namespace game {

enum class MeasurementSystem { KM = 0, Mile = 1 };

struct GameSettings {
    MeasurementSystem EnumMeasurementSystem = MeasurementSystem::KM;
    Layer LayerForAiDetection;
    std::vector<TemplateReference> AvailableVehicles;

    // Whether the engine runs on a phone (or simulates one).
    static bool IsMobilePlatform();
};

}  // namespace game
