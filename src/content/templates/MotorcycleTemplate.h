#pragma once

#include "engine/core/Template.h"

#include <string>

namespace content {

// The player's motorcycle "motorcycle": a body on a front and a rear wheel,
// the wheelie markers, the visible bike under `View` (frame, tank, seat, tail
// with its wear accessory and light, fork, swing arm, spoked wheels,
// handlebar, exhaust) and the scrape sparks. Its tuning is read from
// data/vehicles/bike-street.json each time one is made.
const engine::Template& MotorcycleTemplate();

inline constexpr const char* kMotorcycleTuning = "vehicles/bike-street.json";

// A motorcycle of the showroom built the same way under another name, with its own tuning
// (figures, proportions and paint) from `tuningFile`.
engine::Template MotorcycleTemplateFor(const std::string& name, const std::string& tuningFile);

// The bicycle "bicycle": the same two-wheeler with the bicycle flag of its
// wheelie record and no tail to scrape, tuned from data/vehicles/bicycle-city.json.
const engine::Template& BicycleTemplate();

}  // namespace content
