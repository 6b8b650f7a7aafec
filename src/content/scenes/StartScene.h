#pragma once

namespace engine {
class Scene;
}

namespace content {

// Scene 0. Until the consent step and the menus exist it only announces itself.
void BuildStartScene(engine::Scene& scene);

}  // namespace content
