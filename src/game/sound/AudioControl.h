#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioSource;
class Mixer;
class Slider;
}  // namespace engine

namespace game {

// The master volume slider: it sets the mixer group's volume and scales
// every sound of the scene (but those tagged as exceptions) from its own level.
class AudioControl : public engine::Behaviour {
public:
    // The mixer's silence, for a slider at 0 (dB).
    static constexpr float kSilenceDecibels = -80.0f;

    std::shared_ptr<engine::Mixer> mixer;
    engine::Ref<engine::Slider> volumeSlider;
    std::string audioGroup;
    std::vector<std::string> exceptionTags;
    std::vector<engine::Ref<engine::AudioSource>> audioSources;
    std::map<const engine::AudioSource*, float> maxVolumes;

    // 20·log10(v), silence at 0.
    static float Decibels(float volume);

    void Awake() override;
    void OnDestroy() override;
    void SetVolume();

private:
    bool IsException(const engine::AudioSource& source) const;
    float SliderVolume() const;

    engine::EventHandle sliderHandle_;
};

}  // namespace game
