/*
 * Paints square textures on the CPU by evaluating a shading function at each pixel centre. Paint
 * owns the loop and the upload, while the public methods clamp their counts and supply a lambda
 * that turns coordinates into a colour. Randomness comes from Hash, a pure function of integer
 * coordinates and a seed, so pixels do not depend on the order they are visited. TilingValueNoise
 * blends such hashes smoothly, and Fractal layers two scales of it.
 */
#include "content/art/ProceduralTextures.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace content {

using engine::Color;

namespace {

// A well-mixed 32-bit hash of a lattice point and a seed.
uint32_t Hash(int x, int y, uint32_t seed) {
    // Separate multipliers keep (1, 2) and (2, 1) apart. The unsigned casts make negative
    // coordinates and overflow wrap in a defined way.
    uint32_t h = seed * 0x9E3779B9u ^ static_cast<uint32_t>(x) * 0x85EBCA6Bu ^
                 static_cast<uint32_t>(y) * 0xC2B2AE35u;
    // The shifts carry high bits down, which matters because Hash01 keeps just the low ones.
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

float Hash01(int x, int y, uint32_t seed) {
    // A float holds 24-bit integers exactly, so the result covers 0 to 1 with both ends included.
    return static_cast<float>(Hash(x, y, seed) & 0xFFFFFFu) / static_cast<float>(0xFFFFFF);
}

// Value noise on a lattice of `period` cells that wraps, so the texture tiles.
float TilingValueNoise(float x, float y, int period, uint32_t seed) {
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    float fx = x - static_cast<float>(x0);
    float fy = y - static_cast<float>(y0);
    // Smoothstep flattens the slope at lattice points, which hides creases between cells: 0.25
    // becomes about 0.16.
    fx = fx * fx * (3.0f - 2.0f * fx);
    fy = fy * fy * (3.0f - 2.0f * fy);
    auto at = [&](int cx, int cy) {
        // The remainder of a negative number is negative in C++, so the period is added and the
        // remainder taken again: with period 8, -1 becomes 7 and 8 becomes 0. The period must be
        // at least 1.
        return Hash01(((cx % period) + period) % period, ((cy % period) + period) % period, seed);
    };
    const float bottom = std::lerp(at(x0, y0), at(x0 + 1, y0), fx);
    const float top = std::lerp(at(x0, y0 + 1), at(x0 + 1, y0 + 1), fx);
    return std::lerp(bottom, top, fy);
}

// Two octaves of tiling noise in [0, 1].
float Fractal(float u, float v, int frequency, uint32_t seed) {
    // The period equals the number of cells across the texture, and the finer octave doubles both,
    // so each wraps at the border. The weights below add up to 1, which keeps the sum in range.
    const float coarse = TilingValueNoise(u * frequency, v * frequency, frequency, seed);
    const float fine =
        TilingValueNoise(u * frequency * 2.0f, v * frequency * 2.0f, frequency * 2, seed + 1);
    return coarse * 0.67f + fine * 0.33f;
}

// Fills every pixel from its centre's texture coordinates.
template <typename Shade>
std::shared_ptr<engine::Texture> Paint(int size, Shade shade) {
    size = std::max(size, 1);
    auto texture = std::make_shared<engine::Texture>(size, size);
    std::vector<engine::Color32> pixels(static_cast<size_t>(size) * static_cast<size_t>(size));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Half a pixel in from the border: size 4 samples 0.125, 0.375, 0.625 and 0.875, so u
            // and v stay strictly between 0 and 1.
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(size);
            const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(size);
            pixels[static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x)] =
                engine::ToColor32(shade(u, v, x, y));
        }
    }
    texture->SetPixels(std::move(pixels));
    return texture;
}

}  // namespace

std::shared_ptr<engine::Texture> ProceduralTextures::Checker(int size, int cells, Color a,
                                                             Color b) {
    cells = std::max(cells, 1);
    return Paint(size, [&](float u, float v, int, int) {
        // Truncation acts as floor because u is positive: with 4 cells, u = 0.3 falls in column 1.
        const int column = static_cast<int>(u * static_cast<float>(cells));
        const int row = static_cast<int>(v * static_cast<float>(cells));
        return (column + row) % 2 == 0 ? a : b;
    });
}

std::shared_ptr<engine::Texture> ProceduralTextures::Noise(int size, int frequency, uint32_t seed,
                                                           Color a, Color b) {
    frequency = std::max(frequency, 1);
    return Paint(size, [&](float u, float v, int, int) {
        return engine::Lerp(a, b, Fractal(u, v, frequency, seed));
    });
}

std::shared_ptr<engine::Texture> ProceduralTextures::Asphalt(int size, int lanes, uint32_t seed) {
    lanes = std::max(lanes, 1);
    const Color dark{0.13f, 0.13f, 0.14f, 1.0f};
    const Color light{0.24f, 0.24f, 0.25f, 1.0f};
    const Color paint{0.92f, 0.92f, 0.88f, 1.0f};
    const float lineHalfWidth = 0.012f;
    const float edgeInset = 0.04f;
    return Paint(size, [&](float u, float v, int x, int y) {
        // Per-pixel speckle over broader patches; the weights add up to 1, so grain can drive the
        // blends directly.
        const float grain = Hash01(x, y, seed) * 0.35f + Fractal(u, v, 8, seed) * 0.65f;
        const Color road = engine::Lerp(dark, light, grain);
        // The lines cover u from 0.028 to 0.052 and its mirror image, leaving a strip of road
        // outside them.
        const bool edgeLine = std::abs(u - edgeInset) < lineHalfWidth ||
                              std::abs(u - (1.0f - edgeInset)) < lineHalfWidth;
        bool laneLine = false;
        // Starts at 1 because lines lie between lanes: one lane has none, and two have a single
        // line at u = 0.5.
        for (int lane = 1; lane < lanes; ++lane) {
            const float at = edgeInset + (1.0f - 2.0f * edgeInset) * lane / lanes;
            // Dashes fill the first half of each repeat along the road.
            laneLine = laneLine || (std::abs(u - at) < lineHalfWidth && v < 0.5f);
        }
        // Worn paint lets some of the asphalt through.
        return edgeLine || laneLine ? engine::Lerp(paint, road, grain * 0.25f) : road;
    });
}

std::shared_ptr<engine::Texture> ProceduralTextures::SoftDot(int size) {
    auto texture = Paint(size, [](float u, float v, int, int) {
        // Reaches 1 at the middle of each side and about 1.41 towards the corners, hence the clamp
        // below.
        const float fromCenter = std::hypot(u - 0.5f, v - 0.5f) * 2.0f;
        const float fade = std::clamp(1.0f - fromCenter, 0.0f, 1.0f);
        // The colour stays white even where alpha is zero, so filtering does not darken the rim.
        return Color{1.0f, 1.0f, 1.0f, fade * fade * (3.0f - 2.0f * fade)};
    });
    // Filtering at a border must not pick up pixels from the opposite side.
    texture->wrapMode = engine::TextureWrapMode::Clamp;
    return texture;
}

std::shared_ptr<engine::Texture> ProceduralTextures::Brick(int size, int courses,
                                                           int bricksPerCourse, Color brick,
                                                           Color mortar, uint32_t seed) {
    courses = std::max(courses, 1);
    bricksPerCourse = std::max(bricksPerCourse, 1);
    const float mortarWidth = 0.06f;
    return Paint(size, [&](float u, float v, int x, int y) {
        const float courseAt = v * static_cast<float>(courses);
        const int course = static_cast<int>(courseAt);
        const float shift = course % 2 == 0 ? 0.0f : 0.5f;
        const float brickAt = u * static_cast<float>(bricksPerCourse) + shift;
        const int index = static_cast<int>(std::floor(brickAt));
        const float acrossCourse = courseAt - static_cast<float>(course);
        const float alongBrick = brickAt - std::floor(brickAt);
        const float aspect = static_cast<float>(courses) / static_cast<float>(bricksPerCourse);
        const bool inMortar = acrossCourse < mortarWidth || alongBrick < mortarWidth * aspect;
        if (inMortar) {
            return engine::Lerp(mortar, engine::Colors::black, Hash01(x, y, seed) * 0.15f);
        }
        // Each brick its own shade, each pixel a little grit.
        const int wrapped = ((index % bricksPerCourse) + bricksPerCourse) % bricksPerCourse;
        // Ranges from 0.76 to 1.14, so a brick can come out brighter than the given colour.
        const float shade =
            0.8f + 0.3f * Hash01(wrapped, course, seed) + 0.08f * (Hash01(x, y, seed + 7) - 0.5f);
        return Color{brick.r * shade, brick.g * shade, brick.b * shade, 1.0f};
    });
}

}  // namespace content
