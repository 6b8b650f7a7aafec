#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

#include <array>

namespace engine {
class AudioSource;
class Transform;
}  // namespace engine

namespace game {

// The speaker-wall accessory: up to three speaker-cone models shake with the
// loudness of the music its own sound source plays.
class Paredao : public engine::Behaviour {
public:
    static constexpr int kBufferSize = 1024;
    // The loudness is the mean level of the first samples at the play position.
    static constexpr int kLoudnessSamples = 64;

    engine::Ref<engine::Transform> targetVertical;
    engine::Ref<engine::Transform> TwotargetVertical;
    engine::Ref<engine::Transform> targetHorizontal;
    float lateralVibrationIntensityVertical = 0.2f;
    float maxDistanceUpZ = 1.0f;
    float lateralVibrationIntensityHorizontal = 0.2f;
    float forwardMaxY = 1.0f;
    float vibrationSpeed = 50.0f;
    engine::Ref<engine::AudioSource> audioSource;
    std::array<float, kBufferSize> audioDataBuffer{};

    // Offsets of a vertical and of the horizontal cone for loudness a at time t.
    engine::Vector3 VerticalOffset(float amplitude, float time) const;
    engine::Vector3 HorizontalOffset(float amplitude, float time) const;
    // Mean absolute level of the first samples of the buffer.
    float Loudness() const;

    void Start() override;
    void Update() override;

private:
    bool ReadPlayingSamples();

    engine::Vector3 initialVertical_{0.0f};
    engine::Vector3 initialTwoVertical_{0.0f};
    engine::Vector3 initialHorizontal_{0.0f};
};

}  // namespace game
