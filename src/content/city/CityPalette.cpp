#include "content/city/CityPalette.h"

#include <cstddef>

namespace content {

namespace {

constexpr std::array<engine::Color, CityPalette::kWallColors> kWalls = {{
    {0.86f, 0.80f, 0.70f, 1.0f},
    {0.74f, 0.42f, 0.32f, 1.0f},
    {0.92f, 0.88f, 0.80f, 1.0f},
    {0.62f, 0.64f, 0.66f, 1.0f},
    {0.80f, 0.66f, 0.48f, 1.0f},
    {0.58f, 0.34f, 0.28f, 1.0f},
    {0.90f, 0.76f, 0.56f, 1.0f},
    {0.70f, 0.74f, 0.78f, 1.0f},
    {0.84f, 0.70f, 0.64f, 1.0f},
    {0.50f, 0.52f, 0.50f, 1.0f},
}};

constexpr std::array<engine::Color, CityPalette::kCarColors> kCars = {{
    {0.75f, 0.08f, 0.08f, 1.0f},
    {0.10f, 0.22f, 0.55f, 1.0f},
    {0.92f, 0.92f, 0.90f, 1.0f},
    {0.12f, 0.12f, 0.13f, 1.0f},
    {0.60f, 0.62f, 0.64f, 1.0f},
    {0.95f, 0.72f, 0.10f, 1.0f},
    {0.15f, 0.42f, 0.25f, 1.0f},
    {0.35f, 0.22f, 0.16f, 1.0f},
}};

}  // namespace

engine::Color CityPalette::Wall(int index) {
    return kWalls[static_cast<std::size_t>(index) % kWalls.size()];
}

engine::Color CityPalette::Car(int index) {
    return kCars[static_cast<std::size_t>(index) % kCars.size()];
}

}  // namespace content
