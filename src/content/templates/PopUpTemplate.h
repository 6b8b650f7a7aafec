#pragma once

#include "engine/core/Template.h"

namespace engine {
class GameObject;
}

namespace content {

// The pop-up message: a rounded panel at the top of the screen with an icon and one text per
// message, translated by its own translator.
engine::Template PopUpTemplate();

// The object named "Pop-Up" under `canvas` that pop-ups are spawned into, with the scene's
// pop-up spawner on it.
engine::GameObject* AddPopUpLayer(engine::GameObject* canvas);

}  // namespace content
