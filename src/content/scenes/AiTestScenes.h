#pragma once

namespace engine {
class Scene;
}

namespace content {

// The city by day with an AI driver as the camera's subject, for watching and
// testing the drivers: a race driver lapping the ring road, a drift driver
// looping the stunt park, and a pursuit driver chasing a race driver round
// the ring road. The city's traffic runs in each.
void BuildAiRaceScene(engine::Scene& scene);
void BuildAiDriftScene(engine::Scene& scene);
void BuildAiPursuitScene(engine::Scene& scene);

}  // namespace content
