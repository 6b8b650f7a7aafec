#pragma once

#include "engine/core/Template.h"

namespace content {

// The vehicle camera rig with its three views (chase, near chase, first
// person), pivots, look and change-view inputs and its lens-only virtual
// camera. The scene gives it the rider's head point (CarRoot), the prefs
// store and the vehicle to follow before the first frame.
const engine::Template& VehicleCameraRigTemplate();

}  // namespace content
