/*
 * Applies one slider value twice: as decibels on a mixer group and as a linear factor on the
 * sources found in the scene. Awake records each source's own volume before the first SetVolume,
 * so repeated changes scale from that record and do not compound.
 */
#include "game/sound/AudioControl.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace game {

float AudioControl::Decibels(float volume) {
    // Written as a negation so that NaN counts as silence too.
    if (!(volume > 0.0f)) {
        return kSilenceDecibels;
    }
    // A volume of 0.1 gives -20 dB; 0.00001 would give -100 and is raised to -80.
    return std::max(20.0f * std::log10(volume), kSilenceDecibels);
}

bool AudioControl::IsException(const engine::AudioSource& source) const {
    return std::any_of(exceptionTags.begin(), exceptionTags.end(),
                       [&source](const std::string& tag) { return source.CompareTag(tag); });
}

float AudioControl::SliderVolume() const {
    const float value = volumeSlider ? volumeSlider->value() : 1.0f;
    // Clamping would let NaN through, so it is replaced first.
    return std::isnan(value) ? 1.0f : std::clamp(value, 0.0f, 1.0f);
}

void AudioControl::Awake() {
    engine::Behaviour::Awake();
    for (auto* source : engine::Object::FindObjectsOfType<engine::AudioSource>(true)) {
        if (IsException(*source)) {
            continue;
        }
        audioSources.emplace_back(source);
        maxVolumes[source] = source->volume;
    }
    if (volumeSlider) {
        sliderHandle_ = volumeSlider->onValueChanged.Add([this](float) { SetVolume(); });
    }
    // Each source keeps its own level under the slider as it stands, not full volume.
    SetVolume();
}

void AudioControl::SetVolume() {
    const float volume = SliderVolume();
    if (mixer) {
        mixer->SetFloat(audioGroup + "Volume", Decibels(volume));
    }
    for (auto& source : audioSources) {
        if (source) {
            // A source recorded at 0.8 plays at 0.4 with the slider at 0.5.
            source->volume = volume * maxVolumes[source.get()];
        }
    }
}

void AudioControl::OnDestroy() {
    // The handler captures this object, so it must not outlive it on the slider.
    if (volumeSlider) {
        volumeSlider->onValueChanged.Remove(sliderHandle_);
    }
    engine::Behaviour::OnDestroy();
}

}  // namespace game
