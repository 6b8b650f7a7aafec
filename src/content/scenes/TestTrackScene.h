#pragma once

namespace engine {
class Scene;
}

namespace content {

// A proving ground for vehicles: a large asphalt area with a marked straight
// of 760 m (and 2.5 km of plain asphalt for top-speed runs), a skid pad circle, patches of sand,
// dirt and gravel, two ramps and a low wall. The player rides the motorcycle, or the vehicle
// --vehicle names, from the foot of the straight, facing along it (+z).
void BuildTestTrackScene(engine::Scene& scene);
// The same at dusk, the player's headlights on.
void BuildDuskTestTrackScene(engine::Scene& scene);

}  // namespace content
