/*
 * Synthesizes engine sound block by block. Render turns the inputs into targets, moves the pitch
 * one step per block, then retunes the oscillators and harmonic weights before the sample loop. In
 * that loop load, level and ignition glide towards their targets, while the harmonic tone and hiss
 * are summed with the whines and limited. The firing phase ties it together: each wrap draws a new
 * random strength and length for the next cycle and restarts the hiss burst. State carries over
 * between calls, so consecutive blocks join without a jump.
 */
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

// The share of the remaining gap to close per sample, so that about 63% of it is gone after
// `seconds`.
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
        // Stored as sine and cosine so ShapeHarmonics can fold the phase into its weights without
        // trigonometry.
        phaseCos_[static_cast<size_t>(k)] = std::cos(phase);
        phaseSin_[static_cast<size_t>(k)] = std::sin(phase);
    }
}

float EngineSoundGenerator::FiringFrequency(float rpm, int cylinders) {
    // Dividing by 120 covers both minutes to seconds and two turns per firing: 800 rpm with 4
    // cylinders gives 26.7 Hz.
    return std::max(rpm, 0.0f) * static_cast<float>(cylinders) / 120.0f;
}

float EngineSoundGenerator::ReverseWhineFrequency(float speedKmh, float /*maxSpeed*/) {
    // Rises from 320 Hz at standstill and reaches the 1500 Hz cap at about 26 km/h.
    return std::min(320.0f + 45.0f * std::abs(speedKmh), 1500.0f);
}

EngineSoundGenerator::Targets EngineSoundGenerator::TargetsFor(const EngineSoundInputs& inputs) {
    const float limit = std::max(inputs.rpmLimit, 1.0f);
    // Overshoot up to 20% past the limit still raises the pitch; a limit below 1 was lifted to 1
    // above, so the division further down is defined.
    const float rpm = std::clamp(inputs.rpm, 0.0f, 1.2f * limit);
    Targets targets;
    targets.frequency = FiringFrequency(rpm, cylinders_);
    targets.load = inputs.gasPedal && !inputs.shifting ? 1.0f : 0.0f;
    // Render reads this only as a sign that the limiter is active; limiterPhase_ times the actual
    // cuts.
    targets.ignition = rpm >= kLimiterOnset * limit ? kCutLevel : 1.0f;
    // Off the throttle at 800 of 8000 rpm this is 0.5 × 0.595, about 0.3; on the throttle at the
    // limit it is 1.
    targets.level = (0.5f + 0.5f * targets.load) * (0.55f + 0.45f * std::min(rpm / limit, 1.0f));
    return targets;
}

void EngineSoundGenerator::AdvanceFiring() {
    firingPhase_ += firingStep_;
    // Within a cycle the oscillator only rotates; trigonometry is needed just at the wrap.
    if (firingPhase_ < 1.0) {
        firing_.Advance();
        return;
    }
    // Keeping the fraction lets a cycle start between two samples, so the pitch is not rounded to
    // whole sample counts.
    firingPhase_ -= std::floor(firingPhase_);
    // No two combustions are alike, and under load they differ more.
    const float roughness = 0.03f + 0.45f * load_;
    // At full load roughness is 0.48, so a cycle's strength lies between 0.52 and 1.48, while its
    // length varies by under 0.5%.
    cycleTarget_ = 1.0f + roughness * noise_.Next();
    cycleStretch_ = 1.0f + 0.01f * roughness * noise_.Next();
    StartFiringCycle();
}

void EngineSoundGenerator::StartFiringCycle() {
    firingStep_ = frequency_ * cycleStretch_ / static_cast<double>(sampleRate_);
    // Reloading from the double-precision phase discards the rounding error the rotations have
    // gathered.
    firing_.SetPhase(firingPhase_);
    firing_.SetStep(firingStep_);
}

void EngineSoundGenerator::ShapeHarmonics() {
    // At 48 kHz and 1600 Hz, 21600 / 1600 leaves 13 harmonics; low pitches get all 16. The floor
    // of 1 Hz guards the division while frequency_ is still 0.
    harmonics_ = std::clamp(
        static_cast<int>(kHighestHarmonicShare * sampleRate_ / std::max(frequency_, 1.0f)), 1,
        kMaxHarmonics);
    // Under load the upper harmonics come up: the engine sounds harder.
    const float tilt = 1.4f - 0.7f * load_;
    float power = 0.0f;
    for (int k = 0; k < harmonics_; ++k) {
        const auto index = static_cast<size_t>(k);
        const float amplitude = std::pow(static_cast<float>(k + 1), -tilt);
        // a·sin(kθ + φ) = a·cos φ·sin kθ + a·sin φ·cos kθ
        sineWeights_[index] = amplitude * phaseCos_[index];
        cosineWeights_[index] = amplitude * phaseSin_[index];
        power += amplitude * amplitude;
    }
    // Dividing by the root of the summed squares keeps the loudness steady as the harmonic count
    // and tilt change.
    toneScale_ = 1.0f / (1.6f * std::sqrt(power));
}

float EngineSoundGenerator::Combustion() {
    // sin(kθ) and cos(kθ) by the Chebyshev recurrence: two short, independent
    // chains of one multiply each per harmonic.
    const float twoCos = 2.0f * firing_.cosine();
    // The recurrence needs the two preceding terms, so it starts from sin 0 = 0 and cos 0 = 1.
    float sinPrevious = 0.0f;
    float sinCurrent = firing_.sine();
    float cosPrevious = 1.0f;
    float cosCurrent = firing_.cosine();
    float sum = 0.0f;
    for (int k = 0; k < harmonics_; ++k) {
        const auto index = static_cast<size_t>(k);
        sum += sineWeights_[index] * sinCurrent + cosineWeights_[index] * cosCurrent;
        const float sinNext = twoCos * sinCurrent - sinPrevious;
        const float cosNext = twoCos * cosCurrent - cosPrevious;
        sinPrevious = sinCurrent;
        sinCurrent = sinNext;
        cosPrevious = cosCurrent;
        cosCurrent = cosNext;
    }
    const float tone = cycleGain_ * sum * toneScale_;
    // Each firing blows a burst of exhaust hiss that dies away within the cycle.
    hiss_ += (noise_.Next() - hiss_) * hissStep_;
    const float decay = 1.0f - static_cast<float>(firingPhase_);
    // The fourth power makes the burst short: halfway through the cycle only 0.0625 of it is left.
    const float burst = decay * decay * decay * decay;
    return tone + (0.05f + 0.9f * load_) * burst * hiss_;
}

void EngineSoundGenerator::TuneWhines(const EngineSoundInputs& inputs) {
    const float speedShare =
        std::clamp(std::abs(inputs.speedKmh) / std::max(inputs.maxSpeed, 1.0f), 0.0f, 1.5f);
    gearLevel_ = 0.03f * speedShare;
    gear_.SetStep((60.0f + 1400.0f * speedShare) / static_cast<float>(sampleRate_));
    gear_.Renormalize();
    // Starts at 30% of its level when standing and is full from 7 km/h.
    reverseLevel_ =
        inputs.reversing ? 0.12f * std::min(0.3f + std::abs(inputs.speedKmh) / 10.0f, 1.0f) : 0.0f;
    reverse_.SetStep(ReverseWhineFrequency(inputs.speedKmh, inputs.maxSpeed) /
                     static_cast<float>(sampleRate_));
    reverse_.Renormalize();
}

float EngineSoundGenerator::Whines() {
    gear_.Advance();
    reverse_.Advance();
    return gearLevel_ * gear_.sine() + reverseLevel_ * reverse_.sine();
}

void EngineSoundGenerator::Render(std::span<float> output, const EngineSoundInputs& inputs) {
    const Targets targets = TargetsFor(inputs);
    const int samples = static_cast<int>(output.size());
    // Pitch and spectrum move slowly: they step once per block, which keeps
    // the oscillators free of per-sample trigonometry.
    frequency_ += (targets.frequency - frequency_) *
                  (1.0f - std::exp(-static_cast<float>(samples) /
                                   (kFrequencyTime * static_cast<float>(sampleRate_))));
    // Must follow the frequency update, so that the new pitch applies now and not only from the
    // next firing.
    StartFiringCycle();
    ShapeHarmonics();
    TuneWhines(inputs);
    // Load rises faster than it falls, and the level shares the same step.
    const float loadStep =
        Smoothing(targets.load > load_ ? kLoadAttackTime : kLoadReleaseTime, sampleRate_);
    const float ignitionStep = Smoothing(kIgnitionTime, sampleRate_);
    const float cycleStep = Smoothing(kCycleTime, sampleRate_);
    const float interiorStep = LowPass(kInteriorCutoff, sampleRate_);
    const bool limiting = targets.ignition < 1.0f;
    for (float& sample : output) {
        load_ += (targets.load - load_) * loadStep;
        level_ += (targets.level - level_) * loadStep;
        cycleGain_ += (cycleTarget_ - cycleGain_) * cycleStep;
        float ignitionTarget = 1.0f;
        if (limiting) {
            // The phase runs through 14 cycles a second and cuts during the first 45% of each,
            // about 32 of every 71 ms.
            limiterPhase_ += kLimiterRate / static_cast<float>(sampleRate_);
            limiterPhase_ -= std::floor(limiterPhase_);
            ignitionTarget = limiterPhase_ < kCutShare ? kCutLevel : 1.0f;
        }
        // Gliding over 1.5 ms avoids a click at each cut, and brings the ignition back to full
        // once the limiter lets go.
        ignition_ += (ignitionTarget - ignition_) * ignitionStep;
        float value = level_ * ignition_ * Combustion() + Whines();
        // Advances after Combustion has read the phase, so the first sample of a block uses the
        // phase StartFiringCycle set.
        AdvanceFiring();
        if (inputs.interior) {
            // A one-pole low-pass at 900 Hz muffles the sound; the factor 1.4 makes up some of the
            // lost level.
            muffled_ += (value - muffled_) * interiorStep;
            value = 1.4f * muffled_;
        }
        sample = SoftClip(value);
    }
}

float EngineSoundGenerator::SoftClip(float value) {
    // A rational fit of tanh, close enough for a limiter and far cheaper.
    const float x = std::clamp(value, -3.0f, 3.0f);
    // At ±3 this is 3 × 36 / 108 = 1 with zero slope, so the clamp joins without a corner and
    // output stays within ±1.
    return x * (27.0f + x * x) / (27.0f + 9.0f * x * x);
}

}  // namespace engine
