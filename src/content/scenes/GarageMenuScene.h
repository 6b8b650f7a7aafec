#pragma once

namespace engine {
class Scene;
}

namespace content {

// Scene 1, the garage menu: the showroom with the motorcycles and cars on their turntables,
// the menu that buys, sells and chooses them, the character and the language, and the play
// control that leads through the loading screen into the city.
void BuildGarageMenuScene(engine::Scene& scene);

}  // namespace content
