#pragma once

#include "engine/core/Template.h"

#include <string>

namespace content {

// The player's car "car": body, four wheels with their colliders, centre of
// mass, camera anchors and the visible body and wheels. Its tuning is read
// from data/vehicles/car-hatch.json each time one is made.
const engine::Template& CarTemplate();

inline constexpr const char* kCarTuning = "vehicles/car-hatch.json";

// A car of the showroom built the same way under another name, with its own tuning (figures,
// proportions and paint) from `tuningFile`.
engine::Template CarTemplateFor(const std::string& name, const std::string& tuningFile);

}  // namespace content
