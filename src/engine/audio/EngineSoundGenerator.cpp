#include "engine/audio/EngineSoundGenerator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
// Time constants (seconds) of the smoothed quantities.
constexpr float kFrequencyTime = 0.03f;
constexpr float kLoadAttackTime = 0.015f;
constexpr float kLoadReleaseTime = 0.06f;
constexpr float kIgnitionTime = 0.0015f;
constexpr float kCycleTime = 0.001f;
// How much sound is left while the limiter has the ignition cut.
constexpr float kCutLevel = 0.12f;
constexpr float kCutShare = 0.45f;
constexpr float kHissCutoff = 3000.0f;
constexpr float kInteriorCutoff = 900.0f;
// Harmonics stop short of the Nyquist frequency, so nothing folds back.
constexpr float kHighestHarmonicShare = 0.45f;

float Smoothing(float seconds, int sampleRate) {
    return 1.0f - std::exp(-1.0f / (seconds * static_cast<float>(sampleRate)));
}

float LowPass(float cutoff, int sampleRate) {
    return 1.0f - std::exp(-kTwoPi * cutoff / static_cast<float>(sampleRate));
}

}  // namespace

EngineSoundGenerator::EngineSoundGenerator(int sampleRate, int cylinders)
    : sampleRate_(std::max(sampleRate, 1)),
      cylinders_(std::clamp(cylinders, 1, 16)),
      hissStep_(LowPass(kHissCutoff, sampleRate_)) {
    // Fixed, scattered phases: harmonics that all peak together sound buzzy.
    for (int k = 0; k < kMaxHarmonics; ++k) {
        const float phase = 0.7f * static_cast<float>(k * k);
        phaseCos_[static_cast<size_t>(k)] = std::cos(phase);
        phaseSin_[static_cast<size_t>(k)] = std::sin(phase);
    }
}

float EngineSoundGenerator::FiringFrequency(float rpm, int cylinders) {
    return std::max(rpm, 0.0f) * static_cast<float>(cylinders) / 120.0f;
}

float EngineSoundGenerator::ReverseWhineFrequency(float speedKmh, float /*maxSpeed*/) {
    return std::min(320.0f + 45.0f * std::abs(speedKmh), 1500.0f);
}

EngineSoundGenerator::Targets EngineSoundGenerator::TargetsFor(const EngineSoundInputs& inputs) {
    const float limit = std::max(inputs.rpmLimit, 1.0f);
    const float rpm = std::clamp(inputs.rpm, 0.0f, 1.2f * limit);
    Targets targets;
    targets.frequency = FiringFrequency(rpm, cylinders_);
    targets.load = inputs.gasPedal && !inputs.shifting ? 1.0f : 0.0f;
    targets.ignition = rpm >= kLimiterOnset * limit ? kCutLevel : 1.0f;
    targets.level = (0.5f + 0.5f * targets.load) * (0.55f + 0.45f * std::min(rpm / limit, 1.0f));
    return targets;
}

void EngineSoundGenerator::AdvanceFiring(float frequency, float load) {
    firingPhase_ += frequency * cycleStretch_ / static_cast<float>(sampleRate_);
    if (firingPhase_ < 1.0) {
        return;
    }
    firingPhase_ -= std::floor(firingPhase_);
    // No two combustions are alike, and under load they differ more.
    const float roughness = 0.03f + 0.45f * load;
    cycleTarget_ = 1.0f + roughness * noise_.Next();
    cycleStretch_ = 1.0f + 0.01f * roughness * noise_.Next();
}

void EngineSoundGenerator::ShapeHarmonics() {
    harmonics_ = std::clamp(
        static_cast<int>(kHighestHarmonicShare * sampleRate_ / std::max(frequency_, 1.0f)), 1,
        kMaxHarmonics);
    // Under load the upper harmonics come up: the engine sounds harder.
    const float tilt = 1.4f - 0.7f * load_;
    float power = 0.0f;
    for (int k = 0; k < harmonics_; ++k) {
        const float amplitude = std::pow(static_cast<float>(k + 1), -tilt);
        amplitudes_[static_cast<size_t>(k)] = amplitude;
        power += amplitude * amplitude;
    }
    toneScale_ = 1.0f / (1.6f * std::sqrt(power));
}

float EngineSoundGenerator::Combustion() {
    const float theta = kTwoPi * static_cast<float>(firingPhase_);
    const float c1 = std::cos(theta);
    const float s1 = std::sin(theta);
    float sum = 0.0f;
    float ck = c1;
    float sk = s1;
    for (int k = 0; k < harmonics_; ++k) {
        const auto index = static_cast<size_t>(k);
        sum += amplitudes_[index] * (sk * phaseCos_[index] + ck * phaseSin_[index]);
        const float next = ck * c1 - sk * s1;
        sk = sk * c1 + ck * s1;
        ck = next;
    }
    const float tone = cycleGain_ * sum * toneScale_;
    // Each firing blows a burst of exhaust hiss that dies away within the cycle.
    hiss_ += (noise_.Next() - hiss_) * hissStep_;
    const float decay = 1.0f - static_cast<float>(firingPhase_);
    const float burst = decay * decay * decay * decay;
    return tone + (0.05f + 0.9f * load_) * burst * hiss_;
}

float EngineSoundGenerator::Whines(const EngineSoundInputs& inputs) {
    const float speedShare =
        std::clamp(std::abs(inputs.speedKmh) / std::max(inputs.maxSpeed, 1.0f), 0.0f, 1.5f);
    gearPhase_ += (60.0f + 1400.0f * speedShare) / static_cast<float>(sampleRate_);
    gearPhase_ -= std::floor(gearPhase_);
    float whine = 0.03f * speedShare * std::sin(kTwoPi * static_cast<float>(gearPhase_));
    if (inputs.reversing) {
        whinePhase_ += ReverseWhineFrequency(inputs.speedKmh, inputs.maxSpeed) /
                       static_cast<float>(sampleRate_);
        whinePhase_ -= std::floor(whinePhase_);
        const float strength = std::min(0.3f + std::abs(inputs.speedKmh) / 10.0f, 1.0f);
        whine += 0.12f * strength * std::sin(kTwoPi * static_cast<float>(whinePhase_));
    }
    return whine;
}

void EngineSoundGenerator::Render(std::span<float> output, const EngineSoundInputs& inputs) {
    const Targets targets = TargetsFor(inputs);
    const float frequencyStep = Smoothing(kFrequencyTime, sampleRate_);
    const float loadStep =
        Smoothing(targets.load > load_ ? kLoadAttackTime : kLoadReleaseTime, sampleRate_);
    const float ignitionStep = Smoothing(kIgnitionTime, sampleRate_);
    const float cycleStep = Smoothing(kCycleTime, sampleRate_);
    const float interiorStep = LowPass(kInteriorCutoff, sampleRate_);
    const bool limiting = targets.ignition < 1.0f;
    // The spectrum changes slowly: shaping it once per block is plenty.
    ShapeHarmonics();
    for (float& sample : output) {
        frequency_ += (targets.frequency - frequency_) * frequencyStep;
        load_ += (targets.load - load_) * loadStep;
        level_ += (targets.level - level_) * loadStep;
        cycleGain_ += (cycleTarget_ - cycleGain_) * cycleStep;
        float ignitionTarget = 1.0f;
        if (limiting) {
            limiterPhase_ += kLimiterRate / static_cast<float>(sampleRate_);
            limiterPhase_ -= std::floor(limiterPhase_);
            ignitionTarget = limiterPhase_ < kCutShare ? kCutLevel : 1.0f;
        }
        ignition_ += (ignitionTarget - ignition_) * ignitionStep;
        AdvanceFiring(frequency_, load_);
        float value = level_ * ignition_ * Combustion() + Whines(inputs);
        if (inputs.interior) {
            muffled_ += (value - muffled_) * interiorStep;
            value = 1.4f * muffled_;
        }
        sample = std::tanh(value);
    }
}

}  // namespace engine
