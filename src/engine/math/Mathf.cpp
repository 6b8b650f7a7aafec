#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/SmoothDampStep.h"

namespace engine {

namespace {

// Rounded floats outside int's range (and NaN) would be undefined behaviour to convert, so
// they saturate to the nearest representable int (NaN gives 0).
int ToIntSaturated(float rounded) {
    constexpr float kIntLimit = 2147483648.0f;  // 2^31, exactly representable
    if (std::isnan(rounded)) {
        return 0;
    }
    if (rounded >= kIntLimit) {
        return std::numeric_limits<int>::max();
    }
    if (rounded < -kIntLimit) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(rounded);
}

}  // namespace

float Mathf::Abs(float value) {
    return std::abs(value);
}

int Mathf::Abs(int value) {
    // The negation of the smallest int does not exist; the nearest answer is the largest.
    return value == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max()
                                                    : std::abs(value);
}

float Mathf::Min(float a, float b) {
    return a < b ? a : b;
}
int Mathf::Min(int a, int b) {
    return a < b ? a : b;
}
float Mathf::Max(float a, float b) {
    return a > b ? a : b;
}
int Mathf::Max(int a, int b) {
    return a > b ? a : b;
}
float Mathf::Sqrt(float value) {
    return std::sqrt(value);
}
float Mathf::Pow(float base, float exponent) {
    return std::pow(base, exponent);
}
float Mathf::Sin(float radians) {
    return std::sin(radians);
}
float Mathf::Cos(float radians) {
    return std::cos(radians);
}
float Mathf::Tan(float radians) {
    return std::tan(radians);
}
float Mathf::Asin(float value) {
    return std::asin(value);
}
float Mathf::Acos(float value) {
    return std::acos(value);
}
float Mathf::Atan(float value) {
    return std::atan(value);
}
float Mathf::Atan2(float y, float x) {
    return std::atan2(y, x);
}
float Mathf::Floor(float value) {
    return std::floor(value);
}
float Mathf::Ceil(float value) {
    return std::ceil(value);
}
int Mathf::FloorToInt(float value) {
    return ToIntSaturated(std::floor(value));
}
int Mathf::CeilToInt(float value) {
    return ToIntSaturated(std::ceil(value));
}

// nearbyint rounds in the current rounding mode, which is round-half-to-even unless someone
// changed it; the engine never does.
float Mathf::Round(float value) {
    return std::nearbyint(value);
}
int Mathf::RoundToInt(float value) {
    return ToIntSaturated(std::nearbyint(value));
}

float Mathf::Sign(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}

// Written out rather than std::clamp, which is undefined when min > max.
float Mathf::Clamp(float value, float min, float max) {
    if (value < min) {
        return min;
    }
    if (value > max) {
        return max;
    }
    return value;
}

int Mathf::Clamp(int value, int min, int max) {
    if (value < min) {
        return min;
    }
    if (value > max) {
        return max;
    }
    return value;
}

float Mathf::Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

float Mathf::Lerp(float a, float b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}
// std::lerp is exact at both ends, so a blend that reaches t = 1 lands on b exactly.
float Mathf::LerpUnclamped(float a, float b, float t) {
    return std::lerp(a, b, t);
}

float Mathf::InverseLerp(float a, float b, float value) {
    if (a == b) {
        return 0.0f;
    }
    return Clamp01((value - a) / (b - a));
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    if (Abs(target - current) <= maxDelta) {
        return target;
    }
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (Abs(delta) <= maxDelta) {
        return target;
    }
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::DeltaAngle(float current, float target) {
    const float delta = Repeat(target - current, 360.0f);
    return delta > 180.0f ? delta - 360.0f : delta;
}

float Mathf::LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime,
                        float maxSpeed, float deltaTime) {
    return detail::SmoothDampStep(
        current, target, velocity, smoothTime, maxSpeed, deltaTime,
        [](float offset, float maxLength) { return Clamp(offset, -maxLength, maxLength); },
        [](float a, float b) { return a * b; });
}

float Mathf::SmoothDampAngle(float current, float target, float& velocity, float smoothTime,
                             float maxSpeed, float deltaTime) {
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime,
                      maxSpeed, deltaTime);
}

float Mathf::Repeat(float t, float length) {
    if (!(length > 0.0f) || !IsFinite(length) || !IsFinite(t)) {
        return 0.0f;
    }
    const float wrapped = t - std::floor(t / length) * length;
    // Rounding can land exactly on length (or a hair below zero) for t just below a multiple.
    if (wrapped >= length || wrapped < 0.0f) {
        return 0.0f;
    }
    return wrapped;
}

float Mathf::PingPong(float t, float length) {
    if (!(length > 0.0f)) {
        return 0.0f;
    }
    return length - Abs(Repeat(t, length * 2.0f) - length);
}

bool Mathf::Approximately(float a, float b) {
    const float tolerance = Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
    return Abs(b - a) < tolerance;
}

bool Mathf::IsFinite(float value) {
    return std::isfinite(value);
}

}  // namespace engine
