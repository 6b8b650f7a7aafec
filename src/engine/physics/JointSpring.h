#pragma once

namespace engine {

// A spring (N/m) and damper (N·s/m) that pull towards `targetPosition`, a
// fraction of the travel (for a wheel: 0 fully extended, 1 fully compressed).
struct JointSpring {
    float spring = 35000.0f;
    float damper = 4500.0f;
    float targetPosition = 0.5f;
};

}  // namespace engine
