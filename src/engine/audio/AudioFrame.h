#pragma once

#include "engine/math/Vector.h"

#include <cstdint>

namespace engine {

// What the audio phase of one frame tells every playing sound.
struct AudioFrame {
    int frequency = 0;
    bool hasListener = false;
    Vector3 listenerPosition{0.0f};
    // The reverb slot of the zone around the listener, or 0.
    uint32_t reverbSlot = 0;
    // Samples the mixer will play before the next frame; generated sound
    // queues at least this much plus `streamLead`.
    int samplesThisFrame = 0;
    int streamLead = 0;
};

// A component that plays sound: the device calls it once per frame, after
// the listener has moved and before the mix is rendered.
class AudioClient {
public:
    virtual void MixFrame(const AudioFrame& frame) = 0;

protected:
    ~AudioClient() = default;
};

}  // namespace engine
