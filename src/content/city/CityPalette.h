#pragma once

#include "engine/math/Color.h"

#include <array>

namespace content {

// The city's wall colours: warm plasters, brick reds, sandstones and a few
// cool greys, picked per house so that a street reads as many buildings.
class CityPalette {
public:
    static constexpr int kWallColors = 10;
    static engine::Color Wall(int index);
    static constexpr int kCarColors = 8;
    static engine::Color Car(int index);
};

}  // namespace content
