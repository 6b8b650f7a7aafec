#pragma once

#include <vector>

namespace game {

struct GearboxConfig {
    float ChangeUpGearTime = 0.3f;
    float ChangeDownGearTime = 0.2f;
    bool AutomaticGearBox = true;
    // Forward gears, first gear first, without the main ratio; the defaults drive.
    std::vector<float> GearsRatio{3.0f, 2.0f, 1.5f, 1.2f, 1.0f};
    float MainRatio = 3.5f;
    bool HasRGear = true;
    float ReversGearRatio = 1.0f;
};

}  // namespace game
