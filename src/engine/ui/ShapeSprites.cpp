/*
 * Builds white sprites from signed distance functions. Each shape supplies a function that gives
 * the distance in pixels from a point to its edge, and FromDistance samples it at the pixel
 * centres, turns the result into alpha and wraps the texture in a Sprite. The rounded rectangle,
 * circle, ring and icons all go through it, so they share its size check and its null result.
 * Icons are first measured on a square of fixed size and then scaled to pixels.
 */
#include "engine/ui/ShapeSprites.h"

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

// Projects the point onto the line and clamps the fraction to the segment, so beyond an end the
// distance is to that end and strokes get round caps. The two ends must differ, because the
// squared length is the divisor.
float SegmentDistance(Vector2 point, Vector2 a, Vector2 b) {
    const Vector2 along = b - a;
    const float t = Mathf::Clamp01(glm::dot(point - a, along) / glm::dot(along, along));
    return glm::length(point - (a + along * t));
}

// The box is centred on the origin. The first term counts outside the box and the second inside
// it: for a half size of (4, 4), point (7, 8) gives 5 and point (1, 3) gives -1.
float BoxDistance(Vector2 point, Vector2 halfSize) {
    const Vector2 outside = glm::abs(point) - halfSize;
    return glm::length(glm::max(outside, Vector2(0.0f))) +
           std::min(std::max(outside.x, outside.y), 0.0f);
}

// Icons are drawn as strokes on a square from (-1, -1) to (1, 1).
float IconDistance(IconShape shape, Vector2 p) {
    // Half the width of a stroke, as it is taken off the distance to the centre line: strokes are
    // 0.28 across.
    constexpr float kStroke = 0.14f;
    auto stroke = [&](Vector2 a, Vector2 b) { return SegmentDistance(p, a, b) - kStroke; };
    switch (shape) {
        case IconShape::Check:
            // The smaller of two distances is the distance to both shapes joined.
            return std::min(stroke({-0.65f, 0.0f}, {-0.2f, -0.5f}),
                            stroke({-0.2f, -0.5f}, {0.7f, 0.55f}));
        case IconShape::Cross:
            return std::min(stroke({-0.6f, -0.6f}, {0.6f, 0.6f}),
                            stroke({-0.6f, 0.6f}, {0.6f, -0.6f}));
        case IconShape::Plus:
            return std::min(stroke({-0.7f, 0.0f}, {0.7f, 0.0f}),
                            stroke({0.0f, -0.7f}, {0.0f, 0.7f}));
        case IconShape::Minus:
            return stroke({-0.7f, 0.0f}, {0.7f, 0.0f});
        case IconShape::ArrowLeft:
            return std::min(stroke({0.3f, 0.7f}, {-0.4f, 0.0f}),
                            stroke({-0.4f, 0.0f}, {0.3f, -0.7f}));
        case IconShape::ArrowRight:
            return std::min(stroke({-0.3f, 0.7f}, {0.4f, 0.0f}),
                            stroke({0.4f, 0.0f}, {-0.3f, -0.7f}));
        case IconShape::Pause:
            return std::min(BoxDistance(p - Vector2(-0.35f, 0.0f), {0.15f, 0.7f}),
                            BoxDistance(p - Vector2(0.35f, 0.0f), {0.15f, 0.7f}));
    }
    // Counts as outside, so a value that matches no case draws an empty icon.
    return 1.0f;
}

}  // namespace

std::shared_ptr<Sprite> ShapeSprites::FromDistance(int width, int height, Vector4 border,
                                                   const std::function<float(Vector2)>& distance) {
    // Checked before the casts below, where a negative size would turn into a huge one.
    if (width <= 0 || height <= 0) {
        Log::Error("ShapeSprites: a {}x{} shape has no pixels", width, height);
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(width, height, false);
    texture->filterMode = FilterMode::Bilinear;
    texture->wrapMode = TextureWrapMode::Clamp;
    std::vector<Color32> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Vector2 centre{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            // The edge fades over one pixel: a distance of -0.5 or less is opaque, 0 is half
            // covered and 0.5 or more is clear.
            const float coverage = Mathf::Clamp01(0.5f - distance(centre));
            // Clear pixels stay white too, so bilinear filtering brings no dark fringe into the
            // edge.
            pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] =
                Color32{255, 255, 255, static_cast<uint8_t>(std::lround(coverage * 255.0f))};
        }
    }
    texture->SetPixels(std::move(pixels));
    const Rect whole{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
    return Sprite::Create(std::move(texture), whole, {0.5f, 0.5f}, border);
}

std::shared_ptr<Sprite> ShapeSprites::RoundedRectangle(int cornerRadius) {
    const int radius = std::max(cornerRadius, 1);
    // Two pixels of straight edge between the corners give the slices something to stretch.
    const int size = radius * 2 + 2;
    const float half = static_cast<float>(size) * 0.5f;
    const float r = static_cast<float>(radius);
    // Radius 8 gives an 18 pixel square: the distance to an inner box of half size 1, less 8,
    // rounds the corners, and borders of 8 leave the middle 2 pixels to stretch.
    return FromDistance(size, size, Vector4(r), [half, r](Vector2 p) {
        return BoxDistance(p - Vector2(half), Vector2(half - r)) - r;
    });
}

std::shared_ptr<Sprite> ShapeSprites::Circle(int diameter) {
    const float radius = static_cast<float>(diameter) * 0.5f;
    return FromDistance(diameter, diameter, Vector4(0.0f),
                        [radius](Vector2 p) { return glm::length(p - Vector2(radius)) - radius; });
}

std::shared_ptr<Sprite> ShapeSprites::Ring(int diameter, int thickness) {
    const float radius = static_cast<float>(diameter) * 0.5f;
    const float halfWidth = static_cast<float>(std::max(thickness, 1)) * 0.5f;
    return FromDistance(diameter, diameter, Vector4(0.0f), [radius, halfWidth](Vector2 p) {
        // The band is centred half its width inside the rim: diameter 20 and thickness 4 cover
        // radii 6 to 10.
        return std::abs(glm::length(p - Vector2(radius)) - (radius - halfWidth)) - halfWidth;
    });
}

std::shared_ptr<Sprite> ShapeSprites::Icon(IconShape shape, int size) {
    const float half = static_cast<float>(size) * 0.5f;
    return FromDistance(size, size, Vector4(0.0f), [shape, half](Vector2 p) {
        // Scaling the distance back to pixels keeps the soft edge one pixel wide at any icon size.
        return IconDistance(shape, (p - Vector2(half)) / half) * half;
    });
}

}  // namespace engine
