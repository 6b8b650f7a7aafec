#pragma once

#include <vector>

namespace game {

struct GearboxConfig {
    float ChangeUpGearTime = 0.3f;
    float ChangeDownGearTime = 0.2f;
    bool AutomaticGearBox = true;
    // Forward gears, first gear first, without the main ratio.
    std::vector<float> GearsRatio;
    float MainRatio = 1.0f;
    bool HasRGear = true;
    float ReversGearRatio = 1.0f;
};

}  // namespace game
