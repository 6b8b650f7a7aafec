#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace game {
class TriggerVehicle;
}  // namespace game

namespace content {

class VehicleTuning;

// A motorcycle's backfire, when its tuning's "Exhaust" section fits one
// ("Backfire": true): a flame at the silencer's end ("FlamePosition", "FlameAxis"
// on the model: a glowing cone with sparks and the bang of the shot), hidden
// until a rev cut shows it. The bike ships with that exhaust fitted, so the
// trigger takes the flame and may show it.
void AddExhaustFlame(engine::GameObject& motorcycle, game::TriggerVehicle& trigger,
                     const VehicleTuning& tuning);

}  // namespace content
