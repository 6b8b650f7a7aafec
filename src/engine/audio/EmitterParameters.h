#pragma once

#include "engine/math/Vector.h"

#include <cstdint>

namespace engine {

// What one sound's channels need from the audio phase of a frame.
struct EmitterParameters {
    // Volume with the mixer group's gain; 0 when muted.
    float gain = 1.0f;
    float pitch = 1.0f;
    // 0 plays flat on both speakers, 1 fully positioned, in between a blend.
    float spatialBlend = 0.0f;
    // Distance rolloff of the positioned share.
    float attenuation = 1.0f;
    Vector3 position{0.0f};
    // The reverb slot of the zone the listener is in, or 0.
    uint32_t reverbSlot = 0;

    // The gains of the flat and the positioned channel. A sound that cannot be
    // positioned (stereo) takes the attenuated share on its flat channel.
    float FlatGain(bool canPosition) const;
    float PositionedGain() const;
    bool NeedsFlat(bool canPosition) const { return !canPosition || spatialBlend < 1.0f; }
    bool NeedsPositioned(bool canPosition) const { return canPosition && spatialBlend > 0.0f; }
};

}  // namespace engine
