/*
 * Fills mono float buffers with tones or noise, then filters, envelopes, layers and trims them.
 * Tone and Noise return new buffers, while the remaining buffer functions rewrite the one passed
 * in. Durations become sample counts through Samples, and Time turns an index back into seconds,
 * so both rest on kRate. Filters start from silence on each call, so a sound has to be filtered
 * whole rather than in pieces. Levels are not clamped, and a Mix after Normalize can push the peak
 * up again.
 */
#include "content/art/SoundSynthesis.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

double Time(size_t index) {
    return static_cast<double>(index) / SoundSynthesis::kRate;
}

}  // namespace

// Rounds to the nearest sample: 0.01 s gives 480. Seconds must not be negative, because the
// callers here cast the count to size_t.
int SoundSynthesis::Samples(double seconds) {
    return static_cast<int>(std::lround(seconds * kRate));
}

std::vector<float> SoundSynthesis::Tone(double seconds,
                                        const std::function<double(double)>& frequency,
                                        const std::function<double(double)>& shape) {
    std::vector<float> sound(static_cast<size_t>(Samples(seconds)));
    double phase = 0.0;
    for (size_t i = 0; i < sound.size(); ++i) {
        sound[i] = static_cast<float>(shape(phase));
        // Adding up turns per sample, rather than computing frequency times time, keeps the wave
        // continuous while the pitch glides. At 480 Hz each step is 0.01, so one cycle takes 100
        // samples.
        phase += frequency(Time(i)) / kRate;
        // Floor wraps negative steps too: -0.25 becomes 0.75.
        phase -= std::floor(phase);
    }
    return sound;
}

double SoundSynthesis::Sine(double phase) {
    return std::sin(kTwoPi * phase);
}

std::function<double(double)> SoundSynthesis::OddHarmonics(int harmonics) {
    return [harmonics](double phase) {
        double sum = 0.0;
        for (int k = 0; k < harmonics; ++k) {
            // Gives orders 1, 3, 5 with weights 1, 1/3, 1/5. The top order is 2 * harmonics - 1,
            // so 8 harmonics reach order 15, and a 1600 Hz tone then touches the 24000 Hz limit.
            const int order = 2 * k + 1;
            sum += std::sin(kTwoPi * order * phase) / order;
        }
        return sum;
    };
}

std::vector<float> SoundSynthesis::Noise(double seconds, uint32_t seed) {
    engine::NoiseGenerator noise(seed);
    std::vector<float> sound(static_cast<size_t>(Samples(seconds)));
    for (float& sample : sound) {
        sample = noise.Next();
    }
    return sound;
}

void SoundSynthesis::LowPass(std::vector<float>& sound, double cutoff) {
    // Share of the gap closed per sample; a 1000 Hz cutoff gives about 0.123.
    const double step = 1.0 - std::exp(-kTwoPi * cutoff / kRate);
    double state = 0.0;
    for (float& sample : sound) {
        state += (sample - state) * step;
        sample = static_cast<float>(state);
    }
}

void SoundSynthesis::HighPass(std::vector<float>& sound, double cutoff) {
    // LowPass overwrites its input, so it works on a copy and the original stays available for the
    // subtraction.
    std::vector<float> low = sound;
    LowPass(low, cutoff);
    for (size_t i = 0; i < sound.size(); ++i) {
        sound[i] -= low[i];
    }
}

void SoundSynthesis::BandPass(std::vector<float>& sound, double centre, double q) {
    // The usual biquad band-pass with 0 dB peak gain.
    const double omega = kTwoPi * centre / kRate;
    const double alpha = std::sin(omega) / (2.0 * q);
    const double a0 = 1.0 + alpha;
    const double b0 = alpha / a0;
    const double a1 = -2.0 * std::cos(omega) / a0;
    const double a2 = (1.0 - alpha) / a0;
    double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0;
    for (float& sample : sound) {
        const double x0 = sample;
        // The x1 term is missing because its coefficient is zero in this filter, and the x2
        // coefficient is -b0.
        const double y0 = b0 * x0 - b0 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x0;
        y2 = y1;
        y1 = y0;
        sample = static_cast<float>(y0);
    }
}

void SoundSynthesis::Shape(std::vector<float>& sound,
                           const std::function<double(double)>& envelope) {
    for (size_t i = 0; i < sound.size(); ++i) {
        sound[i] = static_cast<float>(sound[i] * envelope(Time(i)));
    }
}

std::function<double(double)> SoundSynthesis::Strike(double attack, double decay) {
    return [attack, decay](double t) {
        // Both branches give 1 at t == attack, so there is no jump. With attack 0, times from 0 on
        // skip this division.
        if (t < attack) {
            return t / attack;
        }
        return std::exp(-(t - attack) / decay);
    };
}

void SoundSynthesis::Mix(std::vector<float>& into, const std::vector<float>& other,
                         double atSeconds, double gain) {
    const size_t start = static_cast<size_t>(Samples(atSeconds));
    // Taking the maximum keeps a longer buffer's tail; added samples start silent.
    into.resize(std::max(into.size(), start + other.size()), 0.0f);
    for (size_t i = 0; i < other.size(); ++i) {
        into[start + i] += static_cast<float>(other[i] * gain);
    }
}

void SoundSynthesis::Normalize(std::vector<float>& sound, double peak) {
    float loudest = 0.0f;
    for (float sample : sound) {
        loudest = std::max(loudest, std::abs(sample));
    }
    // A silent or empty buffer stays as it is, avoiding a division by zero.
    if (loudest > 0.0f) {
        const double scale = peak / loudest;
        for (float& sample : sound) {
            sample = static_cast<float>(sample * scale);
        }
    }
}

void SoundSynthesis::FadeOut(std::vector<float>& sound, double seconds) {
    const size_t fade = std::min(static_cast<size_t>(Samples(seconds)), sound.size());
    const size_t start = sound.size() - fade;
    for (size_t i = 0; i < fade; ++i) {
        // A fade of 4 samples multiplies by 0.75, 0.5, 0.25 and 0, so the last sample is exactly
        // silent.
        const double remaining = static_cast<double>(fade - 1 - i) / static_cast<double>(fade);
        sound[start + i] = static_cast<float>(sound[start + i] * remaining);
    }
}

void SoundSynthesis::MakeLoop(std::vector<float>& sound, double fadeSeconds) {
    // Capping at half keeps the blended start and the removed tail from overlapping.
    const size_t fade = std::min(static_cast<size_t>(Samples(fadeSeconds)), sound.size() / 2);
    const size_t length = sound.size() - fade;
    for (size_t i = 0; i < fade; ++i) {
        const double in = static_cast<double>(i) / static_cast<double>(fade);
        // With 10 samples and a fade of 4, length is 6 and sample 0 becomes old sample 6, the
        // natural successor of the new last sample 5.
        sound[i] = static_cast<float>(sound[i] * in + sound[length + i] * (1.0 - in));
    }
    sound.resize(length);
}

}  // namespace content
