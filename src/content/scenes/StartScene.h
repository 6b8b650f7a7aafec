#pragma once

namespace engine {
class Scene;
}

namespace content {

// Scene 0: a black screen while the consent step runs, the launch counter with its review and
// update prompts, and analytics; then the garage menu.
void BuildStartScene(engine::Scene& scene);

}  // namespace content
