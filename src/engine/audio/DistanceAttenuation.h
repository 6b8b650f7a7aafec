#pragma once

namespace engine {

// The rolloff of positional sound: full level up to the minimum distance, then
// falling as minDistance / distance (6 dB quieter per doubling) until the
// maximum distance, beyond which it stays at its last level.
class DistanceAttenuation {
public:
    static float Gain(float distance, float minDistance, float maxDistance);
};

}  // namespace engine
