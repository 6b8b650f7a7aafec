#pragma once

#include "engine/audio/EngineSoundInputs.h"
#include "engine/audio/NoiseGenerator.h"
#include "engine/audio/Phasor.h"

#include <array>
#include <span>

namespace engine {

// The sound of a four-stroke engine, made sample by sample: the firing
// frequency and its harmonics (brighter under load), cycle-to-cycle variation
// and exhaust hiss that grow with load, ignition cuts at the rev limiter, the
// whine of the drivetrain with road speed and of a straight-cut reverse gear.
class EngineSoundGenerator {
public:
    static constexpr int kMaxHarmonics = 16;
    // The limiter cuts the ignition this many times per second.
    static constexpr float kLimiterRate = 14.0f;
    // The limiter acts from this share of the RPM limit up.
    static constexpr float kLimiterOnset = 0.99f;

    explicit EngineSoundGenerator(int sampleRate, int cylinders = 4);

    // Pulses per second: each cylinder fires once every two crank turns.
    static float FiringFrequency(float rpm, int cylinders);
    static float ReverseWhineFrequency(float speedKmh, float maxSpeed);

    // Continues the sound into `output`, moving smoothly towards `inputs`.
    void Render(std::span<float> output, const EngineSoundInputs& inputs);

    int cylinders() const { return cylinders_; }

private:
    struct Targets {
        float frequency;
        float load;
        float ignition;
        float level;
    };

    Targets TargetsFor(const EngineSoundInputs& inputs);
    void ShapeHarmonics();
    float Combustion();
    void TuneWhines(const EngineSoundInputs& inputs);
    float Whines();
    void AdvanceFiring();
    void StartFiringCycle();
    static float SoftClip(float value);

    int sampleRate_;
    int cylinders_;
    NoiseGenerator noise_;
    std::array<float, kMaxHarmonics> phaseCos_{};
    std::array<float, kMaxHarmonics> phaseSin_{};
    std::array<float, kMaxHarmonics> sineWeights_{};
    std::array<float, kMaxHarmonics> cosineWeights_{};
    int harmonics_ = 1;
    float toneScale_ = 1.0f;
    float hissStep_;
    double firingPhase_ = 0.0;
    double limiterPhase_ = 0.0;
    double firingStep_ = 0.0;
    Phasor firing_;
    Phasor gear_;
    Phasor reverse_;
    float gearLevel_ = 0.0f;
    float reverseLevel_ = 0.0f;
    float frequency_ = 0.0f;
    float load_ = 0.0f;
    float ignition_ = 1.0f;
    float level_ = 0.0f;
    float cycleGain_ = 1.0f;
    float cycleTarget_ = 1.0f;
    float cycleStretch_ = 1.0f;
    float hiss_ = 0.0f;
    float muffled_ = 0.0f;
};

}  // namespace engine
