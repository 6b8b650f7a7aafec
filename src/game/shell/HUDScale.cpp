#include "game/shell/HUDScale.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Values saved as floats come back a rounding step away from the limits.
constexpr float kTolerance = 1e-4f;

}  // namespace

float HUDScale::Clamp(float scale) {
    if (std::isnan(scale)) {
        return MinScalePositive;
    }
    if (scale < 0.0f) {
        return std::clamp(scale, MinScaleNegative, MaxScaleNegative);
    }
    return std::clamp(scale, MinScalePositive, MaxScalePositive);
}

bool HUDScale::IsWithinLimits(float scale) {
    const float magnitude = std::fabs(scale);
    return std::isfinite(scale) && magnitude >= MinScalePositive - kTolerance &&
           magnitude <= MaxScalePositive + kTolerance;
}

}  // namespace game
