#pragma once

#include "engine/math/Mathf.h"

namespace game {

// The game's smoothing: `value` moved towards `target` by the fraction
// clamp01(rate × dt) of the way, rates per second.
inline float SmoothTowards(float value, float target, float rate, float dt) {
    return value + (target - value) * engine::Mathf::Clamp01(rate * dt);
}

}  // namespace game
