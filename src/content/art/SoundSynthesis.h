#pragma once

#include "engine/audio/NoiseGenerator.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace content {

// The building blocks of the generated sounds: mono float buffers at one
// sample rate, mixed, filtered and shaped in place.
class SoundSynthesis {
public:
    static constexpr int kRate = 48000;

    static int Samples(double seconds);
    // A tone whose frequency (Hz) may change over time; `shape` maps the phase
    // (0..1) to a sample, so one call makes sines, buzzes and saws.
    static std::vector<float> Tone(double seconds, const std::function<double(double)>& frequency,
                                   const std::function<double(double)>& shape);
    static double Sine(double phase);
    // A band-limited buzz: the first `harmonics` odd harmonics, as a horn's reed.
    static std::function<double(double)> OddHarmonics(int harmonics);
    static std::vector<float> Noise(double seconds, uint32_t seed);

    // One-pole filters, in place.
    static void LowPass(std::vector<float>& sound, double cutoff);
    static void HighPass(std::vector<float>& sound, double cutoff);
    // A two-pole resonator: noise through it rings at `centre`.
    static void BandPass(std::vector<float>& sound, double centre, double q);

    // Multiplies by `envelope(t)`, t in seconds.
    static void Shape(std::vector<float>& sound, const std::function<double(double)>& envelope);
    // Attack then exponential decay with time constant `decay` seconds.
    static std::function<double(double)> Strike(double attack, double decay);
    // Adds `other` starting at `atSeconds`, scaled by `gain`, growing the buffer as needed.
    static void Mix(std::vector<float>& into, const std::vector<float>& other, double atSeconds,
                    double gain);
    // Scales so that the loudest sample is `peak`.
    static void Normalize(std::vector<float>& sound, double peak);
    // Fades the last `seconds` down to silence.
    static void FadeOut(std::vector<float>& sound, double seconds);
    // Folds the last `fadeSeconds` into the start, so the sound loops without a seam.
    static void MakeLoop(std::vector<float>& sound, double fadeSeconds);
};

}  // namespace content
