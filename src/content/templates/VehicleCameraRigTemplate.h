#pragma once

#include "engine/core/Template.h"

namespace content {

// The vehicle camera rig with its three views (chase, near chase, first
// person), pivots, look and change-view inputs and its lens-only virtual
// camera. The scene gives it the rider's head point (CarRoot) and the prefs
// store, and either a vehicle to follow before the first frame or, for the
// player's vehicle, its VehicleCameraBinding (on the child "PlayerBinding")
// to the player controller's bound components.
const engine::Template& VehicleCameraRigTemplate();

}  // namespace content
