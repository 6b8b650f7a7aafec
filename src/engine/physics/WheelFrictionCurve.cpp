#include "engine/physics/WheelFrictionCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

float WheelFrictionCurve::Evaluate(float slip) const {
    const float s = std::abs(slip);
    // Returned first so that a curve with extremumSlip 0 still starts at zero; the strict
    // comparisons below then skip any piece without width.
    if (s == 0.0f) {
        return 0.0f;
    }
    if (s < extremumSlip) {
        const float u = s / extremumSlip;
        return extremumValue * u * (2.0f - u);
    }
    if (s < asymptoteSlip) {
        const float t = (s - extremumSlip) / (asymptoteSlip - extremumSlip);
        return extremumValue + (asymptoteValue - extremumValue) * t * t * (3.0f - 2.0f * t);
    }
    return asymptoteValue;
}

float WheelFrictionCurve::SteepestSlope() const {
    // The rising piece is steepest at zero slip, the smoothstep half way along.
    const float rising = extremumSlip > 0.0f ? 2.0f * std::abs(extremumValue) / extremumSlip : 0.0f;
    const float span = asymptoteSlip - extremumSlip;
    const float falling = span > 0.0f ? 1.5f * std::abs(asymptoteValue - extremumValue) / span : 0.0f;
    return std::max(rising, falling);
}

float WheelFrictionCurve::SecantSlope(float slip) const {
    // Below this slip the secant is the slope at zero to float precision.
    constexpr float kSmallestSlip = 1e-5f;
    const float s = std::max(std::abs(slip), kSmallestSlip);
    return Evaluate(s) / s;
}

float WheelFrictionCurve::Peak() const {
    return std::max(extremumValue, asymptoteValue);
}

}  // namespace engine
