/*
 * Divides the minimum distance by the clamped distance: with limits 2 and 200, distance 8 gives
 * 0.25.
 */
#include "engine/audio/DistanceAttenuation.h"

#include <algorithm>

namespace engine {

float DistanceAttenuation::Gain(float distance, float minDistance, float maxDistance) {
    const float nearest = std::max(minDistance, 1e-3f);
    const float farthest = std::max(maxDistance, nearest);
    return nearest / std::clamp(distance, nearest, farthest);
}

}  // namespace engine
