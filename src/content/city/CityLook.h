#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {
class GameObject;
}

namespace content {

// The time of day a city is shown at: the sky, the sun, the fog and whether
// the street lamps are lit.
struct CityLook {
    engine::Color skyZenith;
    engine::Color skyHorizon;
    engine::Color skyGround;
    engine::Color ambientSky;
    engine::Color ambientGround;
    engine::Color fog;
    float fogDensity = 0.0035f;
    engine::Color sunColor;
    float sunIntensity = 1.0f;
    // Degrees above the horizon and about y.
    float sunElevation = 45.0f;
    float sunHeading = -30.0f;
    bool lampsLit = false;

    static CityLook Day();
    static CityLook Dusk();

    // Sets the world's sky, ambient light and fog to this look and puts its
    // sun (a "Sun" object, under `parent` when given) in the sky.
    void Apply(engine::GameObject* parent) const;
};

}  // namespace content
