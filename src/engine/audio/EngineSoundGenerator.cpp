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
constexpr float kBurbleTime = 0.004f;
// How much sound is left while the limiter has the ignition cut.
constexpr float kCutLevel = 0.12f;
constexpr float kCutShare = 0.45f;
// A pressure pulse lasts at least this long and at most this long (seconds).
constexpr float kShortestPulse = 0.00025f;
constexpr float kLongestPulse = 0.008f;
constexpr float kPulseAttack = 0.0002f;
constexpr float kDcCutoff = 25.0f;
constexpr float kIntakeQ = 4.0f;
// The body's shake: the firing beat low-passed just above itself.
constexpr float kThumpShare = 1.3f;
constexpr float kThumpLevel = 1.6f;
// The whole engine's level, before the last saturation.
constexpr float kOutputGain = 1.6f;
constexpr float kInteriorCutoff = 900.0f;
// On the overrun, above a quarter of the revs, this share of firings at most pops.
constexpr float kBurbleChance = 0.18f;
constexpr float kBurbleFromShare = 0.25f;

// The share of the remaining gap to close per sample, so that about 63% of it is gone after
// `seconds`.
float Smoothing(float seconds, int sampleRate) {
    return 1.0f - std::exp(-1.0f / (seconds * static_cast<float>(sampleRate)));
}

float LowPass(float cutoff, int sampleRate) {
    return 1.0f - std::exp(-kTwoPi * cutoff / static_cast<float>(sampleRate));
}

}  // namespace

void EngineSoundGenerator::Resonator::Tune(float centre, float q, int sampleRate) {
    // The band pass of the audio cookbook, constant peak gain.
    const float nyquistSafe = std::min(centre, 0.45f * static_cast<float>(sampleRate));
    const float omega = kTwoPi * nyquistSafe / static_cast<float>(sampleRate);
    const float alpha = std::sin(omega) / (2.0f * std::max(q, 0.3f));
    const float a0 = 1.0f + alpha;
    b0 = alpha / a0;
    a1 = -2.0f * std::cos(omega) / a0;
    a2 = (1.0f - alpha) / a0;
}

float EngineSoundGenerator::Resonator::Process(float input) {
    const float output = b0 * (input - x2) - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = input;
    y2 = y1;
    y1 = output;
    return output;
}

EngineSoundGenerator::EngineSoundGenerator(int sampleRate, int cylinders, EngineVoice voice)
    : sampleRate_(std::max(sampleRate, 1)),
      cylinders_(std::clamp(cylinders, 1, kMaxCylinders)),
      voice_(voice),
      attackDecay_(1.0f - Smoothing(kPulseAttack, sampleRate_)),
      dcStep_(LowPass(kDcCutoff, sampleRate_)),
      interiorStep_(LowPass(kInteriorCutoff, sampleRate_)),
      burbleDecay_(1.0f - Smoothing(kBurbleTime, sampleRate_)) {
    NoiseGenerator spread(0x5bd1e995u + static_cast<uint32_t>(cylinders_));
    for (float& gain : cylinderGain_) {
        gain = 1.0f + 0.07f * spread.Next();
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

EngineSoundGenerator::Targets EngineSoundGenerator::TargetsFor(
    const EngineSoundInputs& inputs) const {
    const float limit = std::max(inputs.rpmLimit, 1.0f);
    const float rpm = std::clamp(inputs.rpm, 0.0f, 1.2f * limit);
    Targets targets;
    targets.frequency = FiringFrequency(rpm, cylinders_);
    targets.load = inputs.gasPedal && !inputs.shifting ? 1.0f : 0.0f;
    targets.ignition = rpm >= kLimiterOnset * limit ? kCutLevel : 1.0f;
    targets.rpmShare = std::min(rpm / limit, 1.0f);
    // A crank turning slower than a tenth of idle makes no firing sound.
    const float running = std::clamp(rpm / 100.0f, 0.0f, 1.0f);
    targets.level =
        running * (0.5f + 0.5f * targets.load) * (0.55f + 0.45f * targets.rpmShare);
    return targets;
}

void EngineSoundGenerator::TuneBlock(const Targets& targets, const EngineSoundInputs& inputs,
                                     int samples) {
    // Pitch and spectrum move slowly: they step once per block.
    const float blockSeconds = static_cast<float>(samples) / static_cast<float>(sampleRate_);
    frequency_ += (targets.frequency - frequency_) * (1.0f - std::exp(-blockSeconds / kFrequencyTime));
    rpmShare_ += (targets.rpmShare - rpmShare_) * (1.0f - std::exp(-blockSeconds / kFrequencyTime));
    firingStep_ = frequency_ / static_cast<double>(sampleRate_);

    // Under load the charge burns faster: shorter, sharper pulses.
    const float interval = 1.0f / std::max(frequency_, 1.0f);
    const float pulse = std::clamp(voice_.pulseWidth * (1.0f - 0.45f * load_) * interval,
                                   kShortestPulse, kLongestPulse);
    pulseDecay_ = 1.0f - Smoothing(pulse, sampleRate_);

    const float rise = 1.0f + voice_.resonanceRise * rpmShare_;
    exhaust_.Tune(voice_.exhaustResonance * rise * (1.0f + 0.1f * load_), voice_.exhaustQ,
                  sampleRate_);
    intake_.Tune(voice_.intakeResonance * rise, kIntakeQ, sampleRate_);
    mufflerStep_ = LowPass(voice_.muffler * (1.0f + 0.8f * load_), sampleRate_);
    thumpStep_ = LowPass(kThumpShare * frequency_, sampleRate_);
    const float lowRevs = 1.0f - rpmShare_;
    thumpLevel_ = kThumpLevel * lowRevs * lowRevs;

    const float speedShare =
        std::clamp(std::abs(inputs.speedKmh) / std::max(inputs.maxSpeed, 1.0f), 0.0f, 1.5f);
    gearLevel_ = 0.03f * speedShare;
    gear_.SetStep((60.0f + 1400.0f * speedShare) / static_cast<float>(sampleRate_));
    gear_.Renormalize();
    reverseLevel_ =
        inputs.reversing ? 0.12f * std::min(0.3f + std::abs(inputs.speedKmh) / 10.0f, 1.0f) : 0.0f;
    reverse_.SetStep(ReverseWhineFrequency(inputs.speedKmh, inputs.maxSpeed) /
                     static_cast<float>(sampleRate_));
    reverse_.Renormalize();
}

void EngineSoundGenerator::Fire() {
    cylinder_ = (cylinder_ + 1) % cylinders_;
    // No two combustions are alike, and under load they differ more.
    const float roughness = 0.05f + 0.25f * load_;
    pulseKick_ = cylinderGain_[static_cast<size_t>(cylinder_)] * (1.0f + roughness * noise_.Next());
    cycleStretch_ = 1.0f + 0.02f * roughness * noise_.Next();
    // Closed throttle at speed: fuel left unburnt lights in the hot pipe.
    const float overrun = std::clamp(1.0f - 3.0f * load_, 0.0f, 1.0f);
    const float revs = std::clamp(3.0f * (rpmShare_ - kBurbleFromShare), 0.0f, 1.0f);
    const float draw = 0.5f + 0.5f * noise_.Next();
    if (draw < kBurbleChance * overrun * revs) {
        burble_ = std::max(burble_, 0.8f + 0.8f * std::abs(noise_.Next()));
    }
}

float EngineSoundGenerator::Pulse() {
    // The exhaust valve opens on a burning charge: the pressure leaps up
    // within a fraction of a millisecond and dies away over the pulse,
    // e^(−t/τ) − e^(−t/τa), rich in harmonics without a corner that clicks.
    pulseSlow_ = pulseDecay_ * pulseSlow_ + pulseKick_;
    pulseFast_ = attackDecay_ * pulseFast_ + pulseKick_;
    pulseKick_ = 0.0f;
    return pulseSlow_ - pulseFast_;
}

float EngineSoundGenerator::Burble() {
    burble_ *= burbleDecay_;
    return burble_ * noise_.Next();
}

float EngineSoundGenerator::Breath(float pulse) {
    // Combustion noise rides on each pulse; loud under load.
    const float raw = pulse * (1.0f + (0.2f + 1.6f * load_) * noise_.Next()) + Burble();
    dcBlock_ += (raw - dcBlock_) * dcStep_;
    const float wave = raw - dcBlock_;
    const float exhaust = exhaust_.Process(wave);
    const float intake = intake_.Process(wave);
    // At low revs each firing shakes the whole car: the beat is felt as much as heard.
    thump_ += (wave - thump_) * thumpStep_;
    const float body = 0.55f * wave + 0.9f * exhaust + thumpLevel_ * thump_ +
                       voice_.intakeLevel * (0.4f + 0.6f * load_) * intake;
    muffled_ += (body - muffled_) * mufflerStep_;
    const float noise = noise_.Next();
    const float rattle = voice_.mechanicalNoise * (0.3f + rpmShare_) * (noise - rattle_);
    rattle_ = noise;
    return muffled_ + rattle;
}

float EngineSoundGenerator::Whines() {
    gear_.Advance();
    reverse_.Advance();
    return gearLevel_ * gear_.sine() + reverseLevel_ * reverse_.sine();
}

float EngineSoundGenerator::Ignition(bool limiting, float step) {
    float target = 1.0f;
    if (limiting) {
        limiterPhase_ += kLimiterRate / static_cast<float>(sampleRate_);
        limiterPhase_ -= std::floor(limiterPhase_);
        target = limiterPhase_ < kCutShare ? kCutLevel : 1.0f;
    }
    ignition_ += (target - ignition_) * step;
    return ignition_;
}

void EngineSoundGenerator::Render(std::span<float> output, const EngineSoundInputs& inputs) {
    const Targets targets = TargetsFor(inputs);
    TuneBlock(targets, inputs, static_cast<int>(output.size()));
    const float loadStep =
        Smoothing(targets.load > load_ ? kLoadAttackTime : kLoadReleaseTime, sampleRate_);
    const bool limiting = targets.ignition < 1.0f;
    const float ignitionStep = Smoothing(kIgnitionTime, sampleRate_);
    for (float& sample : output) {
        load_ += (targets.load - load_) * loadStep;
        level_ += (targets.level - level_) * loadStep;
        firingPhase_ += firingStep_ * cycleStretch_;
        if (firingPhase_ >= 1.0) {
            firingPhase_ -= std::floor(firingPhase_);
            Fire();
        }
        // A harder push into saturation under load: the tone turns rasping.
        const float drive = 1.0f + 1.5f * load_;
        const float engine = SoftClip(drive * Breath(Pulse())) / std::sqrt(drive);
        float value = kOutputGain * level_ * Ignition(limiting, ignitionStep) * engine + Whines();
        if (inputs.interior) {
            interior_ += (value - interior_) * interiorStep_;
            value = 1.4f * interior_;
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
