#pragma once

#include <cmath>
#include <numbers>

namespace engine {

// A sine oscillator that turns a unit vector by a fixed angle each sample: one
// complex multiply where a sine would cost a library call. Set its phase now
// and then (a cycle start, a block start) to keep rounding from drifting.
class Phasor {
public:
    void SetPhase(double cycles) {
        cos_ = static_cast<float>(std::cos(kTwoPi * cycles));
        sin_ = static_cast<float>(std::sin(kTwoPi * cycles));
    }
    void SetStep(double cyclesPerSample) {
        stepCos_ = static_cast<float>(std::cos(kTwoPi * cyclesPerSample));
        stepSin_ = static_cast<float>(std::sin(kTwoPi * cyclesPerSample));
    }
    float sine() const { return sin_; }
    float cosine() const { return cos_; }
    void Advance() {
        const float nextCos = cos_ * stepCos_ - sin_ * stepSin_;
        sin_ = sin_ * stepCos_ + cos_ * stepSin_;
        cos_ = nextCos;
    }
    // Pulls the vector back to unit length after many turns.
    void Renormalize() {
        const float length = std::sqrt(cos_ * cos_ + sin_ * sin_);
        if (length > 0.0f) {
            cos_ /= length;
            sin_ /= length;
        }
    }

private:
    static constexpr double kTwoPi = 2.0 * std::numbers::pi;
    float cos_ = 1.0f;
    float sin_ = 0.0f;
    float stepCos_ = 1.0f;
    float stepSin_ = 0.0f;
};

}  // namespace engine
