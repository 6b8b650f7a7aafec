#pragma once

#include <cstdint>

namespace engine {

// Linear RGBA in floats, usually within [0, 1]; arithmetic is component-wise on all four.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    friend bool operator==(const Color&, const Color&) = default;
};

Color operator+(Color lhs, Color rhs);
Color operator-(Color lhs, Color rhs);
Color operator*(Color lhs, Color rhs);
Color operator*(Color color, float scale);
Color operator*(float scale, Color color);

namespace Colors {
inline constexpr Color white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color yellow{1.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color grey = gray;
inline constexpr Color clear{0.0f, 0.0f, 0.0f, 0.0f};
}  // namespace Colors

// t clamped to [0, 1]; alpha blends too.
Color Lerp(Color a, Color b, float t);
Color LerpUnclamped(Color a, Color b, float t);

// Hue, saturation and value in [0, 1]; hue wraps, so 1 is red again. Alpha is 1.
Color HSVToRGB(float h, float s, float v);
// Hue in [0, 1) (0 for greys), saturation and value in [0, 1] for colours within [0, 1].
void RGBToHSV(Color color, float& h, float& s, float& v);

// 8 bits per channel, as images and vertex colours store them.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    friend bool operator==(const Color32&, const Color32&) = default;
};

// Channels are clamped to [0, 1] and rounded to the nearest step.
Color32 ToColor32(Color color);
Color ToColor(Color32 color);

}  // namespace engine
