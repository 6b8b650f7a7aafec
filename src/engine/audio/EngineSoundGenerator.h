#pragma once

#include "engine/audio/EngineSoundInputs.h"
#include "engine/audio/EngineVoice.h"
#include "engine/audio/NoiseGenerator.h"
#include "engine/audio/Phasor.h"

#include <array>
#include <span>

namespace engine {

// The sound of a four-stroke engine, made sample by sample the way an engine
// makes it: every firing blows a pressure pulse into the exhaust, no two
// alike; the pulses ring the exhaust pipe and the intake, whose resonances
// climb with the revs; under load the pulses are sharper and carry combustion
// noise through a harder saturation, on the overrun they are weak and unburnt
// fuel burbles in the pipe; at the rev limiter the ignition stutters. The
// drivetrain whines with road speed, a straight-cut reverse gear more so.
class EngineSoundGenerator {
public:
    static constexpr int kMaxCylinders = 16;
    // The limiter cuts the ignition this many times per second.
    static constexpr float kLimiterRate = 14.0f;
    // The limiter acts from this share of the RPM limit up.
    static constexpr float kLimiterOnset = 0.99f;

    explicit EngineSoundGenerator(int sampleRate, int cylinders = 4, EngineVoice voice = {});

    // Pulses per second: each cylinder fires once every two crank turns.
    static float FiringFrequency(float rpm, int cylinders);
    static float ReverseWhineFrequency(float speedKmh, float maxSpeed);

    // Continues the sound into `output`, moving smoothly towards `inputs`.
    void Render(std::span<float> output, const EngineSoundInputs& inputs);

    int cylinders() const { return cylinders_; }

private:
    // A two-pole band pass (a resonator), unit gain at its centre.
    struct Resonator {
        void Tune(float centre, float q, int sampleRate);
        float Process(float input);
        float b0 = 0.0f, a1 = 0.0f, a2 = 0.0f;
        float y1 = 0.0f, y2 = 0.0f, x2 = 0.0f, x1 = 0.0f;
    };

    struct Targets {
        float frequency;
        float load;
        float ignition;
        float level;
        float rpmShare;
    };

    Targets TargetsFor(const EngineSoundInputs& inputs) const;
    void TuneBlock(const Targets& targets, const EngineSoundInputs& inputs, int samples);
    void Fire();
    float Pulse();
    float Breath(float pulse);
    float Burble();
    float Whines();
    float Ignition(bool limiting, float step);
    static float SoftClip(float value);

    int sampleRate_;
    int cylinders_;
    EngineVoice voice_;
    NoiseGenerator noise_;
    // Every cylinder burns a little differently: the engine's own lilt.
    std::array<float, kMaxCylinders> cylinderGain_{};
    int cylinder_ = 0;

    // Smoothed state.
    float frequency_ = 0.0f;
    float load_ = 0.0f;
    float level_ = 0.0f;
    float rpmShare_ = 0.0f;
    float ignition_ = 1.0f;

    // Firing.
    double firingPhase_ = 0.0;
    double firingStep_ = 0.0;
    float cycleStretch_ = 1.0f;
    float pulseDecay_ = 0.9f;
    float attackDecay_ = 0.0f;
    float pulseFast_ = 0.0f;
    float pulseSlow_ = 0.0f;
    float pulseKick_ = 0.0f;
    double limiterPhase_ = 0.0;

    // Pipes.
    Resonator exhaust_;
    Resonator intake_;
    float dcBlock_ = 0.0f;
    float dcStep_ = 0.0f;
    float muffled_ = 0.0f;
    float mufflerStep_ = 1.0f;
    float interiorStep_ = 1.0f;
    float interior_ = 0.0f;
    float rattle_ = 0.0f;
    float thump_ = 0.0f;
    float thumpStep_ = 0.0f;
    float thumpLevel_ = 0.0f;

    // Overrun pops.
    float burble_ = 0.0f;
    float burbleDecay_ = 0.0f;

    // Drivetrain.
    Phasor gear_;
    Phasor reverse_;
    float gearLevel_ = 0.0f;
    float reverseLevel_ = 0.0f;
};

}  // namespace engine
