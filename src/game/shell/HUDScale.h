#pragma once

namespace game {

// The sizes an on-screen control may take in the layout editor: 0.3 to 1.6 of its own size,
// and a mirrored control (negative scale) keeps its mirror within -1.6 to -0.3.
class HUDScale {
public:
    static constexpr float MinScalePositive = 0.3f;
    static constexpr float MaxScalePositive = 1.6f;
    static constexpr float MinScaleNegative = -1.6f;
    static constexpr float MaxScaleNegative = -0.3f;

    // A scale component brought within the limits of its sign; NaN reads as the smallest size.
    static float Clamp(float scale);
    static bool IsWithinLimits(float scale);
};

}  // namespace game
