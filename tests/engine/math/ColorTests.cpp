/*
 * Checks colour conversion to and from HSV and to and from bytes, and the arithmetic on colours.
 * Floating-point results are mostly compared through ExpectColorNear, which allows a small error
 * in each channel, while byte colours must match exactly.
 */
#include "engine/math/Color.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

void ExpectColorNear(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

struct HsvCase {
    std::string name;
    float h;
    float s;
    float v;
    Color rgb;
};

// Hue is a fraction of a full turn, so the six pure colours sit one sixth apart. The table is read
// in both directions, so greys, which have no hue of their own, must list 0 for hue and
// saturation. For the teal, the largest channel is v = 0.4 and the smallest is 0.4 * (1 - 0.5) =
// 0.2.
const std::vector<HsvCase>& HsvTable() {
    static const std::vector<HsvCase> cases = {
        {"red", 0, 1, 1, Colors::red},
        {"yellow", 1.0f / 6.0f, 1, 1, Colors::yellow},
        {"green", 2.0f / 6.0f, 1, 1, Colors::green},
        {"cyan", 3.0f / 6.0f, 1, 1, Colors::cyan},
        {"blue", 4.0f / 6.0f, 1, 1, Colors::blue},
        {"magenta", 5.0f / 6.0f, 1, 1, Colors::magenta},
        {"orange", 1.0f / 12.0f, 1, 1, {1, 0.5f, 0}},
        {"grey", 0, 0, 0.5f, Colors::gray},
        {"white", 0, 0, 1, Colors::white},
        {"black", 0, 0, 0, Colors::black},
        {"dark desaturated teal", 0.5f, 0.5f, 0.4f, {0.2f, 0.4f, 0.4f}},
    };
    return cases;
}

TEST(ColorHsv, PrimariesAndMixesConvertBothWays) {
    for (const HsvCase& c : HsvTable()) {
        SCOPED_TRACE(c.name);
        ExpectColorNear(HSVToRGB(c.h, c.s, c.v), c.rgb);
        // The start value of -1 is no valid result, so an output that is never written fails the
        // checks, even where 0 is expected.
        float h = -1;
        float s = -1;
        float v = -1;
        RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-5f);
        EXPECT_NEAR(s, c.s, 1e-5f);
        EXPECT_NEAR(v, c.v, 1e-5f);
    }
}

TEST(ColorHsv, HueWrapsAndRoundTripsAcrossTheCircle) {
    ExpectColorNear(HSVToRGB(1.0f, 1, 1), Colors::red);
    // Whole turns are added or dropped: -1/6 becomes 5/6, and 2 + 1/3 becomes 1/3.
    ExpectColorNear(HSVToRGB(-1.0f / 6.0f, 1, 1), Colors::magenta);
    ExpectColorNear(HSVToRGB(2.0f + 1.0f / 3.0f, 1, 1), Colors::green);
    // The loop ends at 59/60 because a hue of 1 is the same colour as 0 and would come back as 0.
    for (int step = 0; step < 60; ++step) {
        const float hue = static_cast<float>(step) / 60.0f;
        SCOPED_TRACE(hue);
        const Color rgb = HSVToRGB(hue, 0.8f, 0.9f);
        float h = 0;
        float s = 0;
        float v = 0;
        RGBToHSV(rgb, h, s, v);
        EXPECT_NEAR(h, hue, 1e-5f);
        EXPECT_NEAR(s, 0.8f, 1e-5f);
        EXPECT_NEAR(v, 0.9f, 1e-5f);
    }
}

TEST(ColorArithmetic, OperatorsAndLerpWorkOnAllChannels) {
    const Color a{0.2f, 0.4f, 0.6f, 1.0f};
    const Color b{0.6f, 0.4f, 0.2f, 0.0f};
    ExpectColorNear(a + b, {0.8f, 0.8f, 0.8f, 1.0f});
    // Results are not clamped to 0 to 1, so negative channels and an alpha of 2 below are
    // expected.
    ExpectColorNear(a - b, {-0.4f, 0.0f, 0.4f, 1.0f});
    ExpectColorNear(a * b, {0.12f, 0.16f, 0.12f, 0.0f});
    ExpectColorNear(a * 2.0f, {0.4f, 0.8f, 1.2f, 2.0f});
    ExpectColorNear(0.5f * a, {0.1f, 0.2f, 0.3f, 0.5f});
    ExpectColorNear(Lerp(a, b, 0.5f), {0.4f, 0.4f, 0.4f, 0.5f});
    // Lerp limits the factor to 1 and so stops at b, while LerpUnclamped carries on past it: red
    // is 0.2 + 2 * 0.4 = 1.0.
    EXPECT_EQ(Lerp(a, b, 3.0f), b);
    ExpectColorNear(LerpUnclamped(a, b, 2.0f), {1.0f, 0.4f, -0.2f, -1.0f});
    EXPECT_EQ(Colors::grey, Colors::gray);
    EXPECT_NE(Colors::clear, Colors::black);
}

TEST(Color32Conversion, RoundsClampsAndRoundTrips) {
    EXPECT_EQ(ToColor32(Colors::white), (Color32{255, 255, 255, 255}));
    // Channels are clamped and then rounded to the nearest byte: 0.5 * 255 = 127.5 becomes 128.
    // The next two checks sit just below and just above the halfway point between 0 and 1.
    EXPECT_EQ(ToColor32({0.5f, 1.5f, -0.5f, 0.0f}), (Color32{128, 255, 0, 0}));
    EXPECT_EQ(ToColor32({1.0f / 255.0f * 0.49f, 0, 0, 1}).r, 0);
    EXPECT_EQ(ToColor32({1.0f / 255.0f * 0.51f, 0, 0, 1}).r, 1);
    for (int byte = 0; byte < 256; ++byte) {
        const auto channel = static_cast<std::uint8_t>(byte);
        // Green runs the opposite way to red and blue, so mixed-up channels would show.
        const Color32 original{channel, static_cast<std::uint8_t>(255 - byte), channel, 255};
        ASSERT_EQ(ToColor32(ToColor(original)), original) << byte;
    }
}

}  // namespace
}  // namespace engine
