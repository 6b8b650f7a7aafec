#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace game {
class TriggerVehicle;
}  // namespace game

namespace content {

// The street motorcycle's backfire: a flame at the silencer's end (a glowing
// cone with sparks and the bang of the shot), hidden until a rev cut shows
// it. The bike ships with its backfire exhaust fitted, so the trigger takes
// the flame and may show it.
void AddExhaustFlame(engine::GameObject& motorcycle, game::TriggerVehicle& trigger);

}  // namespace content
