#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// The ears of the world, usually on the main camera. One listener is heard:
// the one enabled most recently; without any, the world is silent.
class AudioListener : public Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

    // The master volume of the current world, 0..1 (photo mode sets it to 0).
    static float volume();
    static void SetVolume(float volume);
};

}  // namespace engine
