#pragma once

#include "content/art/HumanoidFigure.h"

#include "engine/core/Template.h"

namespace content {

// The player's walking character on the "Player" layer (6): the humanoid
// figure with its animator ("character" controller), full-body and foot IK
// (feet on the physics world's ground), the capsule, the input actions and
// the walking, crouching, camera and first-person components, with the Play
// record naming every point the mediator and the cameras need.
const engine::Template& CharacterTemplate();
// The second playable character "Character-2": the same person in other colours.
const engine::Template& SecondCharacterTemplate();
// How playable character 0 or 1 looks (the garage shows the figure).
HumanoidLook PlayableLook(int character);

// The layer of the player's character.
inline constexpr int kPlayerLayer = 6;

}  // namespace content
