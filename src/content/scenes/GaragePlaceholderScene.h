#pragma once

namespace engine {
class Scene;
}

namespace content {

// Scene 1 until the garage menu exists: it creates the run's progress, tells the player where
// they are and how much money they have, and leads to the city (or, while the city is not in
// the game, to the test track).
void BuildGaragePlaceholderScene(engine::Scene& scene);

}  // namespace content
