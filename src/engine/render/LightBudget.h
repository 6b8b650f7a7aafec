#pragma once

#include "engine/math/Vector.h"

#include <cstddef>
#include <vector>

namespace engine {

class Light;

// Which of the point and spot lights in view a camera shades with when there
// are more than it can take: the most important first (a player's headlight
// before the street lamps), the nearest among equals.
class LightBudget {
public:
    // Orders the lights by that rank and keeps the first `budget`.
    static void Rank(std::vector<const Light*>& lights, Vector3 eye, size_t budget);
};

}  // namespace engine
