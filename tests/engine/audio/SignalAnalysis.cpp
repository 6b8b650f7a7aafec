/*
 * Makes and measures test signals with plain functions that keep no state. Power here means mean
 * square, so values from the single-frequency, window and RMS measurements can be compared once
 * the RMS is squared.
 */
#include "SignalAnalysis.h"

#include <cmath>
#include <numbers>

namespace audio_testing {

std::vector<float> Channel(std::span<const float> interleaved, int channels, int channel) {
    std::vector<float> result;
    // Starts at the channel's offset and jumps whole frames: with 2 channels, channel 1 takes
    // samples 1, 3, 5.
    for (size_t i = static_cast<size_t>(channel); i < interleaved.size();
         i += static_cast<size_t>(channels)) {
        result.push_back(interleaved[i]);
    }
    return result;
}

double Rms(std::span<const float> samples) {
    double sum = 0.0;
    for (float sample : samples) {
        sum += static_cast<double>(sample) * sample;
    }
    return samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

double PowerAt(std::span<const float> samples, double frequency, int sampleRate) {
    // The recurrence resonates at `frequency`, so one cosine serves all samples and only the last
    // two values are needed for the power.
    const double coefficient = 2.0 * std::cos(2.0 * std::numbers::pi * frequency / sampleRate);
    double previous = 0.0;
    double beforePrevious = 0.0;
    for (float sample : samples) {
        const double current = sample + coefficient * previous - beforePrevious;
        beforePrevious = previous;
        previous = current;
    }
    const double power = previous * previous + beforePrevious * beforePrevious -
                         coefficient * previous * beforePrevious;
    const double count = static_cast<double>(samples.size());
    // A sine of amplitude A leaves about (A · count / 2)², which this scales to A²/2: amplitude
    // 0.5 gives 0.125. The input must not be empty, since its length is the divisor.
    return 2.0 * power / (count * count);
}

double DominantFrequency(std::span<const float> samples, int sampleRate, double low, double high,
                         double step) {
    double best = low;
    // Lower than any real power, so silence yields `low`. On a tie the lower frequency stays.
    double bestPower = -1.0;
    for (double frequency = low; frequency <= high; frequency += step) {
        const double power = PowerAt(samples, frequency, sampleRate);
        if (power > bestPower) {
            bestPower = power;
            best = frequency;
        }
    }
    return best;
}

std::vector<double> WindowEnergies(std::span<const float> samples, int window) {
    std::vector<double> energies;
    // A shorter rest at the end is dropped: 1050 samples in windows of 100 give 10 energies. The
    // window must be positive, or the loop would not advance.
    for (size_t start = 0; start + static_cast<size_t>(window) <= samples.size();
         start += static_cast<size_t>(window)) {
        const double rms = Rms(samples.subspan(start, static_cast<size_t>(window)));
        energies.push_back(rms * rms);
    }
    return energies;
}

std::vector<float> Sine(double frequency, double amplitude, int samples, int sampleRate) {
    std::vector<float> result(static_cast<size_t>(samples));
    for (int i = 0; i < samples; ++i) {
        result[static_cast<size_t>(i)] = static_cast<float>(
            amplitude * std::sin(2.0 * std::numbers::pi * frequency * i / sampleRate));
    }
    return result;
}

}  // namespace audio_testing
