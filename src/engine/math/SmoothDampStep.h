#pragma once

#include <algorithm>

namespace engine::detail {

// Shortest smoothing time accepted, so the spring's stiffness stays finite.
inline constexpr float kMinSmoothTime = 1e-4f;

// One step of a critically damped spring, shared by the scalar and vector SmoothDamp.
// clampLength(offset, maxLength) limits how far the spring may pull in one step (maxSpeed);
// dot(a, b) tells whether the step went past the target, which is then returned exactly.
// The decay uses a cubic fit of exp(-x) that is accurate for the time steps games use.
template <typename T, typename ClampLength, typename DotProduct>
T SmoothDampStep(T current, T target, T& velocity, float smoothTime, float maxSpeed,
                 float deltaTime, ClampLength clampLength, DotProduct dot) {
    if (!(deltaTime > 0.0f)) {
        return current;
    }
    smoothTime = std::max(kMinSmoothTime, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    const T goal = target;
    const T offset = clampLength(current - target, std::max(0.0f, maxSpeed) * smoothTime);
    const T reachableTarget = current - offset;
    const T pull = (velocity + omega * offset) * deltaTime;
    velocity = (velocity - omega * pull) * decay;
    const T output = reachableTarget + (offset + pull) * decay;

    if (dot(goal - current, output - goal) > 0.0f) {
        velocity = T(0.0f);
        return goal;
    }
    return output;
}

}  // namespace engine::detail
