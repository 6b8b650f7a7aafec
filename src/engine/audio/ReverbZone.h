#pragma once

#include "engine/audio/ReverbPreset.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"

namespace engine {

// A sphere of reverb around its object: while the listener is within
// minDistance every sound takes the full reverb, fading out towards
// maxDistance. Where zones overlap, the one nearest its full mix wins.
class ReverbZone : public Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

    // How much of the reverb a listener at `listenerPosition` hears, 0..1.
    float MixAt(Vector3 listenerPosition) const;

    ReverbPreset preset = ReverbPreset::Tunnel;
    float minDistance = 10.0f;
    float maxDistance = 15.0f;
};

}  // namespace engine
