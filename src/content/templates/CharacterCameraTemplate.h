#pragma once

#include "engine/core/Template.h"

namespace content {

// The walking character's camera: a virtual camera with an over-the-shoulder
// body below the riding rig's priority, and the ThirdPersonCamera with one
// set of framings: first person, over the right shoulder, and a wider view.
// The mediator binds it to the character.
const engine::Template& CharacterCameraTemplate();

}  // namespace content
