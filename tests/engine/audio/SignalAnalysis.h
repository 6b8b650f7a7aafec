#pragma once

#include <span>
#include <vector>

namespace audio_testing {

// One channel of an interleaved block.
std::vector<float> Channel(std::span<const float> interleaved, int channels, int channel);
double Rms(std::span<const float> samples);
// Power of the signal at one frequency (Goertzel), normalised so that a sine
// of amplitude A gives A²/2, like its mean square.
double PowerAt(std::span<const float> samples, double frequency, int sampleRate);
// The frequency of the strongest component between `low` and `high`, in steps
// of `step` Hz.
double DominantFrequency(std::span<const float> samples, int sampleRate, double low, double high,
                         double step = 1.0);
// Mean square of each `window`-sample stretch, in order.
std::vector<double> WindowEnergies(std::span<const float> samples, int window);
std::vector<float> Sine(double frequency, double amplitude, int samples, int sampleRate);

}  // namespace audio_testing
