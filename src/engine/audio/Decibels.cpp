/*
 * Converts with 20 dB per factor of ten, so +20 dB is a gain of 10 and -20 dB is 0.1.
 */
#include "engine/audio/Decibels.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Decibels::ToGain(float decibels) {
    // Negated so that NaN also gives silence.
    if (!(decibels > kSilence)) {
        return 0.0f;
    }
    return std::pow(10.0f, std::min(decibels, kMaximum) / 20.0f);
}

float Decibels::FromGain(float gain) {
    if (!(gain > 0.0f)) {
        return kSilence;
    }
    return std::clamp(20.0f * std::log10(gain), kSilence, kMaximum);
}

}  // namespace engine
