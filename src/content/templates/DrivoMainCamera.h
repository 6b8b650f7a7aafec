#pragma once

#include "engine/core/Template.h"

namespace content {

// The game's main camera: the lens, the ears and the brain that puts the live
// virtual camera's shot on it. Made by the vehicle camera rig when a scene
// has no main camera.
const engine::Template& DrivoMainCamera();

}  // namespace content
