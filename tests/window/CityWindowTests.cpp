#include "WindowRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <tuple>

namespace {

using window_testing::AverageColor;
using window_testing::Rgb;
using window_testing::WindowRunOptions;

constexpr int kWidth = 640;
constexpr int kHeight = 360;

bool Sky(const Rgb& c) {
    return c.b > c.r + 15 && c.b > 120;
}

// Of the pixels in the rows [top, bottom) (fractions from the top), how many
// pass `test`, as a fraction.
template <typename Test>
float Share(const engine::Image& image, float top, float bottom, Test test) {
    int count = 0;
    int all = 0;
    for (int y = static_cast<int>(top * kHeight); y < static_cast<int>(bottom * kHeight); y += 2) {
        for (int x = 0; x < kWidth; x += 2) {
            count += test(AverageColor(image, x, y, 0)) ? 1 : 0;
            ++all;
        }
    }
    return static_cast<float>(count) / static_cast<float>(all);
}

// The player on the garage forecourt by day, looking across the boulevard.
class CityDayWindow : public window_testing::SceneScreenshotTest<CityDayWindow> {
public:
    static WindowRunOptions Options() { return {"city", 20, kWidth, kHeight, {}}; }
};

TEST_F(CityDayWindow, HousesStandAgainstTheSkyAcrossTheStreet) {
    const float sky = Share(picture(), 0.0f, 0.4f, Sky);
    EXPECT_GT(sky, 0.05f) << "some sky shows between the roofs";
    EXPECT_LT(sky, 0.7f) << "houses fill most of the view above the street";
}

TEST_F(CityDayWindow, TheHousesAreOfManyColours) {
    std::set<std::tuple<int, int, int>> colours;
    for (int y = 0; y < kHeight / 2; y += 3) {
        for (int x = 0; x < kWidth; x += 3) {
            const Rgb c = AverageColor(picture(), x, y, 1);
            if (!Sky(c)) {
                colours.insert({c.r / 32, c.g / 32, c.b / 32});
            }
        }
    }
    EXPECT_GE(colours.size(), 12u);
}

TEST_F(CityDayWindow, TheRoadRunsAcrossTheMiddleOfThePicture) {
    const float asphalt = Share(picture(), 0.44f, 0.52f, [](const Rgb& c) {
        return c.r < 120 && c.g < 120 && c.b < 130 && std::abs(c.r - c.b) < 25;
    });
    EXPECT_GT(asphalt, 0.3f);
}

// The same start at dusk: the street lamps glow against a darker scene.
class CityDuskWindow : public window_testing::SceneScreenshotTest<CityDuskWindow> {
public:
    static WindowRunOptions Options() { return {"city-dusk", 20, kWidth, kHeight, {}}; }
};

TEST_F(CityDuskWindow, TheStreetLampsAreLitInADarkerCity) {
    // Near-white glow: the dusk sky is orange and the walls are in shade.
    int glowing = 0;
    for (int y = 0; y < kHeight * 6 / 10; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const Rgb c = AverageColor(picture(), x, y, 0);
            glowing += (c.r > 220 && c.g > 200 && c.b > 150) ? 1 : 0;
        }
    }
    EXPECT_GT(glowing, 20) << "lit lamp heads";
    const float dark = Share(picture(), 0.0f, 1.0f, [](const Rgb& c) {
        return c.r + c.g + c.b < 300;
    });
    EXPECT_GT(dark, 0.5f) << "most of the picture is in the dusk";
}

}  // namespace
