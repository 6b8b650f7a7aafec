#pragma once

#include "engine/math/Color.h"

#include <string>

namespace game {

// The wheelie-angle readout: shown from 10 degrees nose-up, coloured by how
// deep the wheelie is.
struct WheelieAngleLabel {
    bool visible = false;
    std::string text;
    engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};

    // `viewPitch` is the visible motorcycle's local pitch in degrees (nose-up
    // is negative), in any turn.
    static WheelieAngleLabel ForPitch(float viewPitch);
};

}  // namespace game
