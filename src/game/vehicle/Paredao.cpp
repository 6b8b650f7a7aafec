/*
 * Shakes up to three transforms in time with a playing audio source. Start records their resting
 * positions; each Update reads samples at the playback position, averages them into an amplitude
 * and places the targets at rest plus a sine offset. Without samples the targets stay where they
 * last were.
 */
#include "game/vehicle/Paredao.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

#include <cmath>

namespace game {

using engine::Mathf;
using engine::Vector3;

namespace {

void Place(const engine::Ref<engine::Transform>& target, Vector3 initial, Vector3 offset) {
    if (target) {
        // Adds to the resting position, not the current one, so offsets never build up.
        target->SetLocalPosition(initial + offset);
    }
}

Vector3 InitialOf(const engine::Ref<engine::Transform>& target) {
    return target ? target->localPosition() : Vector3(0.0f);
}

}  // namespace

void Paredao::Start() {
    engine::Behaviour::Start();
    initialVertical_ = InitialOf(targetVertical);
    initialTwoVertical_ = InitialOf(TwotargetVertical);
    initialHorizontal_ = InitialOf(targetHorizontal);
    if (!audioSource) {
        audioSource = GetComponent<engine::AudioSource>();
    }
}

Vector3 Paredao::VerticalOffset(float amplitude, float time) const {
    const float w = vibrationSpeed * time;
    const float side = lateralVibrationIntensityVertical * amplitude;
    // The factor 0.8 makes the two sideways swings drift out of step. The clamp drops the negative
    // half of the sine: with amplitude 0.5, a sine of 1 gives half of maxDistanceUpZ and a sine of
    // -1 gives 0.
    return {side * std::sin(w), side * std::cos(0.8f * w),
            Mathf::Clamp(maxDistanceUpZ * amplitude * std::sin(w), 0.0f, maxDistanceUpZ)};
}

Vector3 Paredao::HorizontalOffset(float amplitude, float time) const {
    const float w = vibrationSpeed * time;
    const float side = lateralVibrationIntensityHorizontal * amplitude;
    return {side * std::sin(w),
            Mathf::Clamp(forwardMaxY * amplitude * std::sin(w), 0.0f, forwardMaxY),
            side * std::cos(0.8f * w)};
}

float Paredao::Loudness() const {
    float sum = 0.0f;
    for (int i = 0; i < kLoudnessSamples; ++i) {
        // Samples swing around zero, so signed values would cancel: 0.5 and -0.5 average to 0.5
        // here, not 0.
        sum += std::abs(audioDataBuffer[static_cast<size_t>(i)]);
    }
    return sum / static_cast<float>(kLoudnessSamples);
}

bool Paredao::ReadPlayingSamples() {
    engine::AudioSource* source = audioSource.get();
    if (!source || !source->isPlaying() || !source->clip) {
        return false;
    }
    // Fills the buffer that Loudness reads, so it must succeed first.
    return source->clip->GetData(audioDataBuffer, source->timeSamples());
}

void Paredao::Update() {
    if (!ReadPlayingSamples()) {
        return;
    }
    const float amplitude = Loudness();
    const float t = engine::Time::time();
    Place(targetVertical, initialVertical_, VerticalOffset(amplitude, t));
    Place(TwotargetVertical, initialTwoVertical_, VerticalOffset(amplitude, t));
    Place(targetHorizontal, initialHorizontal_, HorizontalOffset(amplitude, t));
}

}  // namespace game
