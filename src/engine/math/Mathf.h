#pragma once

#include <limits>

namespace engine {

// Scalar helpers in the engine's conventions: angles in degrees, t clamped unless the name
// says Unclamped, failures answered with a defined value instead of NaN or a hang.
struct Mathf {
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // The smallest positive (denormal) float, as a "not exactly zero" test value.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    static float Abs(float value);
    static int Abs(int value);
    static float Min(float a, float b);
    static int Min(int a, int b);
    static float Max(float a, float b);
    static int Max(int a, int b);
    static float Sqrt(float value);
    static float Pow(float base, float exponent);
    // Trigonometry works in radians like the C library; convert with Deg2Rad.
    static float Sin(float radians);
    static float Cos(float radians);
    static float Tan(float radians);
    static float Asin(float value);
    static float Acos(float value);
    static float Atan(float value);
    static float Atan2(float y, float x);
    static float Floor(float value);
    static float Ceil(float value);
    static int FloorToInt(float value);
    static int CeilToInt(float value);
    // Halves go to the even neighbour: 2.5 -> 2, 3.5 -> 4, -2.5 -> -2.
    static float Round(float value);
    static int RoundToInt(float value);
    // 1 for zero and positive values, -1 for negative ones.
    static float Sign(float value);

    static float Clamp(float value, float min, float max);
    static int Clamp(int value, int min, int max);
    static float Clamp01(float value);
    static float Lerp(float a, float b, float t);
    static float LerpUnclamped(float a, float b, float t);
    // Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
    static float InverseLerp(float a, float b, float value);
    static float MoveTowards(float current, float target, float maxDelta);
    // Like MoveTowards but along the shorter way round the circle.
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    // Shortest signed difference from current to target, in (-180, 180].
    static float DeltaAngle(float current, float target);
    static float LerpAngle(float a, float b, float t);
    // Critically damped spring towards target; never overshoots it. velocity is carried
    // between calls by the caller.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                            float maxSpeed, float deltaTime);
    static float SmoothDampAngle(float current, float target, float& velocity, float smoothTime,
                                 float maxSpeed, float deltaTime);
    // t wrapped into [0, length), floored so negative t wraps too; 0 when length <= 0.
    static float Repeat(float t, float length);
    // t bounced back and forth between 0 and length.
    static float PingPong(float t, float length);
    // Equal within a tolerance relative to the operands' size.
    static bool Approximately(float a, float b);
    // Smooth gradient noise in [0, 1], the same for the same inputs on every run.
    static float PerlinNoise(float x, float y);
    static bool IsFinite(float value);
};

}  // namespace engine
