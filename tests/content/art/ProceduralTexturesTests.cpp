/*
 * Checks generated textures by reading their pixels back. The noise, asphalt and brick makers
 * share the TextureKind tests, which ask for repeatable results from a seed and for edges that
 * join when tiled. The remaining tests look at one pattern each, either pixel by pixel or by
 * counting the share of pixels within a brightness range, so that the random grain may vary
 * without breaking them.
 */
#include "content/art/ProceduralTextures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

using content::ProceduralTextures;
using engine::Color;
using engine::Color32;

namespace {

// Adds up the differences of all four channels, so one number ranks how strongly two pixels
// differ.
int Difference(Color32 a, Color32 b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) + std::abs(a.a - b.a);
}

struct TextureCase {
    const char* name;
    std::function<std::shared_ptr<engine::Texture>(uint32_t seed)> make;
};

class TextureKind : public testing::TestWithParam<TextureCase> {};

TEST_P(TextureKind, TheSameSeedGivesTheSamePixelsAndAnotherSeedOthers) {
    auto first = GetParam().make(1);
    auto again = GetParam().make(1);
    auto other = GetParam().make(2);
    // Each maker in the list below asks for a size of 64.
    EXPECT_EQ(first->width(), 64);
    EXPECT_EQ(first->pixels(), again->pixels());
    EXPECT_NE(first->pixels(), other->pixels());
}

// Across the wrap-around seam neighbours differ no more than neighbours
// anywhere else do, so repeats of the texture join without a visible edge.
TEST_P(TextureKind, TilesWithoutASeam) {
    auto texture = GetParam().make(3);
    const int size = texture->width();
    // The limit comes from the texture itself: hard edges inside it, such as brick against mortar,
    // allow an equally hard step at the seam, while a smooth texture has to join smoothly.
    int widestInside = 0;
    int widestSeam = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x + 1 < size; ++x) {
            widestInside = std::max(
                widestInside, Difference(texture->GetPixel(x, y), texture->GetPixel(x + 1, y)));
        }
        // The last column meets the first in the same row, as it does when the texture repeats
        // sideways.
        widestSeam = std::max(widestSeam,
                              Difference(texture->GetPixel(size - 1, y), texture->GetPixel(0, y)));
    }
    EXPECT_LE(widestSeam, widestInside);
}

const Color kBrick{0.6f, 0.25f, 0.2f, 1.0f};
const Color kMortar{0.8f, 0.8f, 0.75f, 1.0f};

INSTANTIATE_TEST_SUITE_P(
    Kinds, TextureKind,
    testing::Values(TextureCase{"Noise",
                                [](uint32_t seed) {
                                    return ProceduralTextures::Noise(
                                        64, 4, seed, engine::Colors::black, engine::Colors::white);
                                }},
                    TextureCase{
                        "Asphalt",
                        [](uint32_t seed) { return ProceduralTextures::Asphalt(64, 2, seed); }},
                    TextureCase{"Brick",
                                [](uint32_t seed) {
                                    return ProceduralTextures::Brick(64, 4, 2, kBrick, kMortar,
                                                                     seed);
                                }}),
    [](const testing::TestParamInfo<TextureCase>& info) { return info.param.name; });

TEST(ProceduralTextures, CheckerAlternatesItsColoursCellByCell) {
    auto texture = ProceduralTextures::Checker(8, 4, engine::Colors::red, engine::Colors::blue);
    const Color32 red = engine::ToColor32(engine::Colors::red);
    const Color32 blue = engine::ToColor32(engine::Colors::blue);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // Four cells over 8 pixels make each cell 2 wide. Pixel (3, 0) lies in cell (1, 0), an
            // odd sum, so it is blue; (3, 2) lies in cell (1, 1) and is red.
            EXPECT_EQ(texture->GetPixel(x, y), ((x / 2 + y / 2) % 2 == 0 ? red : blue))
                << x << "," << y;
        }
    }
}

TEST(ProceduralTextures, AsphaltCarriesBrightLaneMarkingsOnDarkGround) {
    auto texture = ProceduralTextures::Asphalt(128, 3, 1);
    int bright = 0;
    int dark = 0;
    for (const Color32& pixel : texture->pixels()) {
        const int sum = pixel.r + pixel.g + pixel.b;
        // The sum of three channels is compared with three times a level, so the limits are a mean
        // above 170 for bright and below 80 for dark. Pixels in between count as neither.
        bright += sum > 3 * 170 ? 1 : 0;
        dark += sum < 3 * 80 ? 1 : 0;
    }
    const int total = static_cast<int>(texture->pixels().size());
    EXPECT_GT(dark, total * 3 / 4);
    EXPECT_GT(bright, total / 50);
}

TEST(ProceduralTextures, BrickShowsMortarBetweenBricks) {
    auto texture = ProceduralTextures::Brick(128, 4, 2, kBrick, kMortar, 1);
    int mortar = 0;
    for (const Color32& pixel : texture->pixels()) {
        // Green separates the two colours best: the brick's 0.25 is about 64 of 255 and the
        // mortar's 0.8 is 204, with 150 in between.
        mortar += pixel.g > 150 ? 1 : 0;
    }
    const int total = static_cast<int>(texture->pixels().size());
    EXPECT_GT(mortar, total / 20);
    EXPECT_LT(mortar, total / 3);
}

TEST(ProceduralTextures, SoftDotFadesFromAnOpaqueCentreToAClearRim) {
    auto texture = ProceduralTextures::SoftDot(32);
    // With an even size no pixel lies exactly in the middle. (16, 16) is one of the four nearest,
    // so it need only be almost opaque.
    EXPECT_GT(texture->GetPixel(16, 16).a, 240);
    EXPECT_EQ(texture->GetPixel(0, 0).a, 0);
    // The middle of an edge is nearer the centre than a corner, so a trace of alpha is allowed
    // here but not at (0, 0).
    EXPECT_LT(texture->GetPixel(16, 0).a, 8);
    EXPECT_GT(texture->GetPixel(16, 16).a, texture->GetPixel(16, 8).a);
}

}  // namespace
