#pragma once

#include "content/art/CarArt.h"

namespace engine {
class GameObject;
}

namespace content {

class VehicleTuning;

// The visible car under its root: `Model` holds the body with its lamps,
// doors (turning about their front hinges), the steering wheel (about its
// column) and the dashboard's needles. Each wheel's view carries its `Tyre`.
class CarModel {
public:
    static CarLook LookOf(const VehicleTuning& tuning);
    static void Build(engine::GameObject& root, const CarLook& look);
    // The drawn wheel under the view the wheel moves; `side` -1 is the left.
    static void AttachWheel(engine::GameObject& view, const CarLook& look, float side);
};

}  // namespace content
