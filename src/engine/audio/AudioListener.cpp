/*
 * Registers with the current world's AudioDevice while enabled and unregisters when disabled; the
 * volume is kept in the device, so all listeners share it.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioDevice.h"

namespace engine {

void AudioListener::OnEnable() {
    Behaviour::OnEnable();
    AudioDevice::Get().Register(*this);
}

void AudioListener::OnDisable() {
    Behaviour::OnDisable();
    AudioDevice::Get().Unregister(*this);
}

float AudioListener::volume() {
    return AudioDevice::Get().listenerVolume();
}

void AudioListener::SetVolume(float volume) {
    AudioDevice::Get().SetListenerVolume(volume);
}

}  // namespace engine
