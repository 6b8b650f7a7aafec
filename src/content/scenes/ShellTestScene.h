#pragma once

namespace engine {
class Scene;
}

namespace content {

// The game shell's pieces on one screen: a fixture of on-screen controls with the layout editor
// open over them, and pop-up messages (a payment and a welcome) in the chosen language. Keys 0
// to 9 raise those messages, F5 saves the layout, F6 loads it, F7 resets it, F8 toggles the
// editor.
void BuildShellTestScene(engine::Scene& scene);

}  // namespace content
