#pragma once

namespace engine {
class GameObject;
}

namespace game {
class BikeController;
}

namespace content {

class VehicleTuning;

// The visible two-wheeler under its root: `View` pivots at the rear tyre's
// contact so a wheelie turns it about the point the bike stands on, and under
// it `Model` holds the body and the moving parts where the controller moves
// them. The handlebar turns about the leaning steering axis and carries the
// fork, which slides along that axis with the front wheel's suspension and
// holds `FrontWheelPivot` and the front wheel. A motorcycle's swing arm
// (`RearFork`) pivots behind the gearbox and carries the rear wheel; a
// bicycle's rear wheel sits in its frame. Each wheel spins about its axle.
class TwoWheelerModel {
public:
    static void Build(engine::GameObject& root, game::BikeController& bike,
                      const VehicleTuning& tuning);
};

}  // namespace content
