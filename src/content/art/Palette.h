#pragma once

#include "engine/math/Color.h"

// The game's colours as display values (the renderer turns them into linear
// light). Saturated colours are for what the player should notice; the
// world's neutrals stay calm. README.md in this folder says where each goes.
namespace content::palette {

// World neutrals.
inline constexpr engine::Color kAsphalt{0.20f, 0.20f, 0.21f, 1.0f};
inline constexpr engine::Color kWornAsphalt{0.30f, 0.30f, 0.31f, 1.0f};
inline constexpr engine::Color kConcrete{0.66f, 0.65f, 0.62f, 1.0f};
inline constexpr engine::Color kKerbStone{0.74f, 0.73f, 0.70f, 1.0f};
inline constexpr engine::Color kPlaster{0.86f, 0.82f, 0.74f, 1.0f};
inline constexpr engine::Color kRoof{0.42f, 0.26f, 0.22f, 1.0f};
inline constexpr engine::Color kGrass{0.36f, 0.50f, 0.24f, 1.0f};
inline constexpr engine::Color kSoil{0.42f, 0.31f, 0.21f, 1.0f};

// Paint.
inline constexpr engine::Color kRacingBlue{0.10f, 0.32f, 0.75f, 1.0f};
inline constexpr engine::Color kSignalRed{0.78f, 0.12f, 0.10f, 1.0f};
inline constexpr engine::Color kTaxiYellow{0.95f, 0.72f, 0.10f, 1.0f};
inline constexpr engine::Color kLime{0.45f, 0.75f, 0.20f, 1.0f};
inline constexpr engine::Color kPaintWhite{0.92f, 0.92f, 0.90f, 1.0f};
inline constexpr engine::Color kPaintBlack{0.06f, 0.06f, 0.07f, 1.0f};

// Markings.
inline constexpr engine::Color kRoadWhite{0.92f, 0.92f, 0.88f, 1.0f};
inline constexpr engine::Color kRoadYellow{0.95f, 0.75f, 0.15f, 1.0f};
inline constexpr engine::Color kSafetyOrange{1.0f, 0.45f, 0.05f, 1.0f};

// Mechanical.
inline constexpr engine::Color kRubber{0.05f, 0.05f, 0.05f, 1.0f};
inline constexpr engine::Color kDarkPlastic{0.10f, 0.10f, 0.11f, 1.0f};
inline constexpr engine::Color kEngineGrey{0.32f, 0.33f, 0.35f, 1.0f};
inline constexpr engine::Color kChrome{0.85f, 0.86f, 0.88f, 1.0f};
inline constexpr engine::Color kGlass{0.10f, 0.14f, 0.18f, 1.0f};

// Lamps.
inline constexpr engine::Color kHeadlamp{1.0f, 0.96f, 0.86f, 1.0f};
inline constexpr engine::Color kTailLamp{0.90f, 0.06f, 0.04f, 1.0f};
inline constexpr engine::Color kIndicator{1.0f, 0.55f, 0.05f, 1.0f};

}  // namespace content::palette
