#pragma once

namespace engine {
class Scene;
}

namespace content {

// The game's two city scenes: the same generated city plan with other houses
// and props by day (scene 2) and at dusk with the street lamps lit (scene 3).
// The player rides the motorcycle (or the vehicle --vehicle names) from the
// garage forecourt; the car and the bicycle wait beside it.
void BuildDayCityScene(engine::Scene& scene);
void BuildDuskCityScene(engine::Scene& scene);
// The dusk city with the police waiting just behind the player: a wheelie starts a chase.
void BuildPoliceTestScene(engine::Scene& scene);

}  // namespace content
