#pragma once

#include "engine/core/Template.h"

namespace content {

// The player's walking character on the "Player" layer (6): the humanoid
// figure with its animator ("character" controller), full-body and foot IK
// (feet on the physics world's ground), the capsule, the input actions and
// the walking, crouching, camera and first-person components, with the Play
// record naming every point the mediator and the cameras need.
const engine::Template& CharacterTemplate();

// The layer of the player's character.
inline constexpr int kPlayerLayer = 6;

}  // namespace content
