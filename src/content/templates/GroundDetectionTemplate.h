#pragma once

#include "engine/core/Template.h"

namespace content {

// The scene's ground detection with one surface config per ground kind, read
// from data/ground/ground-types.json.
const engine::Template& GroundDetectionTemplate();

}  // namespace content
