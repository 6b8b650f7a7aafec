#pragma once

#include "engine/math/Color.h"

namespace engine {

enum class FogMode { Linear, Exponential, ExponentialSquared };

// The world's look outside any one object: sky, ambient light and fog.
struct RenderSettings {
    // The sky fades from the horizon colour to the zenith colour above, and to
    // the ground colour below the horizon; the sun shows as a disc.
    Color skyZenithColor{0.24f, 0.45f, 0.80f, 1.0f};
    Color skyHorizonColor{0.68f, 0.80f, 0.92f, 1.0f};
    Color skyGroundColor{0.36f, 0.35f, 0.33f, 1.0f};
    float sunDiscSize = 0.9995f;
    // Far hills drawn into the sky along the horizon, in their colour (the
    // haze lightens it towards their ridges); their height is the sine of the
    // highest ridge's elevation, 0 for a bare horizon.
    Color horizonHillColor{0.50f, 0.58f, 0.56f, 1.0f};
    float horizonHillHeight = 0.03f;

    // Ambient light from above (the sky's, cool) and from below (the ground's
    // bounce, warm), blended by surface normal. Like every colour here these
    // are display colours; lit surfaces are shaded in linear light.
    Color ambientSkyColor{0.50f, 0.56f, 0.66f, 1.0f};
    Color ambientGroundColor{0.36f, 0.32f, 0.27f, 1.0f};

    bool fog = true;
    FogMode fogMode = FogMode::ExponentialSquared;
    Color fogColor{0.68f, 0.78f, 0.88f, 1.0f};
    float fogDensity = 0.004f;
    float fogStartDistance = 50.0f;
    float fogEndDistance = 500.0f;
};

}  // namespace engine
