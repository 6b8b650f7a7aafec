#pragma once

#include "engine/core/Template.h"

namespace content {

// The player's car "car": body, four wheels with their colliders, centre of
// mass, camera anchors and the visible body and wheels. Its tuning is read
// from data/vehicles/car-hatch.json each time one is made.
const engine::Template& CarTemplate();

}  // namespace content
