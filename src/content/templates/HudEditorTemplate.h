#pragma once

#include <vector>

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace game {
class HUD;
}

namespace content {

// The on-screen layout editor over whatever controls a HUD has: a dimmed surface under
// `canvas` with one editable copy of each live control (same place, size and scale, named
// after it), a title with a hint, and the save, load, reset and close buttons. The surface is
// the HUD component's object; close hides it.
game::HUD* BuildHudEditor(engine::GameObject* canvas,
                          const std::vector<engine::RectTransform*>& liveControls);

}  // namespace content
