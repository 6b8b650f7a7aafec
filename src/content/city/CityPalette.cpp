/*
 * Holds two fixed colour tables, for walls and cars, and looks them up by an index that wraps
 * round the table.
 */
#include "content/city/CityPalette.h"

#include "content/art/Palette.h"

#include <cstddef>

namespace content {

namespace {

// Calm neutrals round the style's plaster, all below half saturation.
constexpr std::array<engine::Color, CityPalette::kWallColors> kWalls = {{
    {0.86f, 0.82f, 0.74f, 1.0f},
    {0.70f, 0.46f, 0.38f, 1.0f},
    {0.92f, 0.89f, 0.82f, 1.0f},
    {0.64f, 0.65f, 0.66f, 1.0f},
    {0.80f, 0.68f, 0.52f, 1.0f},
    {0.58f, 0.40f, 0.34f, 1.0f},
    {0.88f, 0.77f, 0.60f, 1.0f},
    {0.70f, 0.73f, 0.76f, 1.0f},
    {0.82f, 0.71f, 0.66f, 1.0f},
    {0.54f, 0.55f, 0.53f, 1.0f},
}};

// Too many entries here fail to compile, but too few would silently leave the last ones at Color's
// default.
constexpr std::array<engine::Color, CityPalette::kCarColors> kCars = {{
    palette::kSignalRed,
    palette::kRacingBlue,
    palette::kPaintWhite,
    palette::kPaintBlack,
    {0.60f, 0.62f, 0.64f, 1.0f},
    palette::kTaxiYellow,
    {0.15f, 0.42f, 0.25f, 1.0f},
    {0.35f, 0.22f, 0.16f, 1.0f},
}};

}  // namespace

// The index may exceed the table: 12 gives entry 2. A negative one turns into a large unsigned
// number before the remainder, so it also lands inside.
engine::Color CityPalette::Wall(int index) {
    return kWalls[static_cast<std::size_t>(index) % kWalls.size()];
}

engine::Color CityPalette::Car(int index) {
    return kCars[static_cast<std::size_t>(index) % kCars.size()];
}

}  // namespace content
