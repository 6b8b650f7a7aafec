/*
 * Does per-channel colour arithmetic and blending, and converts between float RGBA,
 * hue/saturation/value and 8-bit channels. Arithmetic and unclamped blends leave results outside
 * [0, 1] as they are; the conversion to bytes is what limits channels. Lerp limits t and leaves
 * the blending to LerpUnclamped.
 */
#include "engine/math/Color.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

std::uint8_t ChannelToByte(float channel) {
    // Written so that NaN lands on 0.
    if (!(channel > 0.0f)) {
        return 0;
    }
    if (channel >= 1.0f) {
        return 255;
    }
    // Adding 0.5 before the truncating cast rounds to nearest: 0.5 gives 127.5 + 0.5 = 128. The
    // checks above keep the result within a byte.
    return static_cast<std::uint8_t>(channel * 255.0f + 0.5f);
}

float ByteToChannel(std::uint8_t byte) {
    return static_cast<float>(byte) / 255.0f;
}

}  // namespace

Color operator+(Color lhs, Color rhs) {
    return {lhs.r + rhs.r, lhs.g + rhs.g, lhs.b + rhs.b, lhs.a + rhs.a};
}

Color operator-(Color lhs, Color rhs) {
    return {lhs.r - rhs.r, lhs.g - rhs.g, lhs.b - rhs.b, lhs.a - rhs.a};
}

Color operator*(Color lhs, Color rhs) {
    return {lhs.r * rhs.r, lhs.g * rhs.g, lhs.b * rhs.b, lhs.a * rhs.a};
}

Color operator*(Color color, float scale) {
    return {color.r * scale, color.g * scale, color.b * scale, color.a * scale};
}

Color operator*(float scale, Color color) {
    return color * scale;
}

Color Lerp(Color a, Color b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Color LerpUnclamped(Color a, Color b, float t) {
    return {Mathf::LerpUnclamped(a.r, b.r, t), Mathf::LerpUnclamped(a.g, b.g, t),
            Mathf::LerpUnclamped(a.b, b.b, t), Mathf::LerpUnclamped(a.a, b.a, t)};
}

// The hue circle is six sectors; in each, one channel is at v, one at v * (1 - s)
// and the third ramps between them.
Color HSVToRGB(float h, float s, float v) {
    // With h = 0.25 and s = v = 1, sector is 1.5, index 1 and within 0.5, giving (0.5, 1, 0).
    const float sector = Mathf::Repeat(h, 1.0f) * 6.0f;
    const int index = std::min(Mathf::FloorToInt(sector), 5);
    const float within = sector - static_cast<float>(index);
    const float minimum = v * (1.0f - s);
    const float falling = v * (1.0f - s * within);
    const float rising = v * (1.0f - s * (1.0f - within));
    switch (index) {
        case 0:
            return {v, rising, minimum};
        case 1:
            return {falling, v, minimum};
        case 2:
            return {minimum, v, rising};
        case 3:
            return {minimum, falling, v};
        case 4:
            return {rising, minimum, v};
        default:
            return {v, minimum, falling};
    }
}

void RGBToHSV(Color color, float& h, float& s, float& v) {
    const float high = std::max({color.r, color.g, color.b});
    const float low = std::min({color.r, color.g, color.b});
    const float range = high - low;
    v = high;
    s = high > 0.0f ? range / high : 0.0f;
    // Greys have no hue, and returning here avoids dividing by a zero range.
    if (range <= 0.0f) {
        h = 0.0f;
        return;
    }
    float sector = 0.0f;
    // The largest channel sets the base sector (red 0, green 2, blue 4), and the difference of the
    // other two shifts it by at most one sector either way.
    if (high == color.r) {
        sector = (color.g - color.b) / range;
    } else if (high == color.g) {
        sector = 2.0f + (color.b - color.r) / range;
    } else {
        sector = 4.0f + (color.r - color.g) / range;
    }
    // Reds leaning towards blue have a negative sector, so it must wrap: (1, 0, 0.5) gives -0.5
    // and h of about 0.917.
    h = Mathf::Repeat(sector / 6.0f, 1.0f);
}

Color32 ToColor32(Color color) {
    return {ChannelToByte(color.r), ChannelToByte(color.g), ChannelToByte(color.b),
            ChannelToByte(color.a)};
}

Color ToColor(Color32 color) {
    return {ByteToChannel(color.r), ByteToChannel(color.g), ByteToChannel(color.b),
            ByteToChannel(color.a)};
}

}  // namespace engine
