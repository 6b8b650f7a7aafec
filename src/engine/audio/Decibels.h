#pragma once

namespace engine {

// Conversions between mixer levels in decibels and linear gains. Levels at or
// below kSilence are silence, so a slider mapped through 20·log10(v) mutes at 0.
class Decibels {
public:
    static constexpr float kSilence = -80.0f;
    static constexpr float kMaximum = 20.0f;

    static float ToGain(float decibels);
    // kSilence for a gain of 0 (or less).
    static float FromGain(float gain);
};

}  // namespace engine
