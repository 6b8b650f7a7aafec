/*
 * Registers a zone with the audio device while it is enabled, and turns the listener's distance
 * into a reverb strength.
 */
#include "engine/audio/ReverbZone.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace engine {

void ReverbZone::OnEnable() {
    Behaviour::OnEnable();
    AudioDevice::Get().Register(*this);
}

void ReverbZone::OnDisable() {
    Behaviour::OnDisable();
    AudioDevice::Get().Unregister(*this);
}

float ReverbZone::MixAt(Vector3 listenerPosition) const {
    const float distance = Distance(listenerPosition, transform().position());
    const float inner = std::max(minDistance, 0.0f);
    const float outer = std::max(maxDistance, inner);
    if (distance <= inner) {
        return 1.0f;
    }
    if (distance >= outer) {
        return 0.0f;
    }
    // Here inner < distance < outer, so the divisor is positive: with radii 10 and 15, a distance
    // of 12 gives 3 / 5 = 0.6.
    return (outer - distance) / (outer - inner);
}

}  // namespace engine
