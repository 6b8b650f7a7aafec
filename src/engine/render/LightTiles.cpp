/*
 * Turns each light's sphere into a rectangle of screen tiles and sets that light's bit in them.
 * Build sizes and clears the grid, then Cover bounds one sphere at a time, with TangentRatios
 * solving each screen axis. The queries read the masks left by the last Build, so a light's index
 * is its position in the vector given there.
 */
#include "engine/render/LightTiles.h"

#include <glm/gtc/matrix_access.hpp>

#include <algorithm>
#include <bit>
#include <cmath>

namespace engine {

namespace {

// Clip-space w below this counts as at or behind the eye, where projecting
// means nothing: a light wholly there is out of sight, one partly there may
// touch any pixel.
constexpr float kNearestW = 1e-4f;

}  // namespace

void LightTiles::Build(const Matrix4x4& viewProjection, int width, int height,
                       const std::vector<Reach>& lights) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    // Rounds up so that a partial tile at the edge still counts: 100 pixels give (100 + 31) / 32 =
    // 4 columns.
    columns_ = (width + kTilePixels - 1) / kTilePixels;
    rows_ = (height + kTilePixels - 1) / kTilePixels;
    masks_.assign(static_cast<size_t>(columns_) * static_cast<size_t>(rows_), 0);
    const int count = std::min(static_cast<int>(lights.size()), kMaxLights);
    for (int index = 0; index < count; ++index) {
        const TileRange range =
            Cover(viewProjection, width, height, lights[static_cast<size_t>(index)]);
        const auto bit = static_cast<uint16_t>(1u << index);
        // An empty range ends at -1, so neither loop runs for a light out of sight.
        for (int row = range.firstRow; row <= range.lastRow; ++row) {
            for (int column = range.firstColumn; column <= range.lastColumn; ++column) {
                masks_[TileIndex(column, row)] |= bit;
            }
        }
    }
}

LightTiles::TileRange LightTiles::Cover(const Matrix4x4& viewProjection, int width, int height,
                                        const Reach& light) const {
    const Vector4 center(light.center, 1.0f);
    const Vector4 rowW = glm::row(viewProjection, 3);
    const float w = glm::dot(rowW, center);
    // Clip w is linear in position, so over the sphere it strays from the centre's value by at
    // most the radius times the gradient's length.
    const float wReach = light.radius * glm::length(Vector3(rowW));
    if (w + wReach < kNearestW) {
        return {};
    }
    if (w - wReach < kNearestW) {
        return {0, columns_ - 1, 0, rows_ - 1};
    }
    const Vector2 across = TangentRatios(glm::row(viewProjection, 0), rowW, center, light.radius);
    const Vector2 up = TangentRatios(glm::row(viewProjection, 1), rowW, center, light.radius);
    const Vector2 low(across.x, up.x);
    const Vector2 high(across.y, up.y);
    if (high.x < -1.0f || high.y < -1.0f || low.x > 1.0f || low.y > 1.0f) {
        return {};
    }
    const Vector2 size(static_cast<float>(width), static_cast<float>(height));
    const Vector2 lowPixel = glm::clamp((low * 0.5f + 0.5f) * size, Vector2(0.0f), size);
    const Vector2 highPixel = glm::clamp((high * 0.5f + 0.5f) * size, Vector2(0.0f), size);
    // A rectangle reaching the far edge gives one tile too many, 640 / 32 = 20 where the last is
    // 19, hence the clamp.
    const auto tileOf = [](float pixel, int last) {
        return std::clamp(static_cast<int>(std::floor(pixel / kTilePixels)), 0, last);
    };
    return {tileOf(lowPixel.x, columns_ - 1), tileOf(highPixel.x, columns_ - 1),
            tileOf(lowPixel.y, rows_ - 1), tileOf(highPixel.y, rows_ - 1)};
}

Vector2 LightTiles::TangentRatios(const Vector4& rowAxis, const Vector4& rowW,
                                  const Vector4& center, float radius) {
    // The plane where clip axis = k * clip w touches the sphere when the
    // centre's distance from it is the radius: (a - k b)^2 = r^2 |u - k v|^2.
    const float a = glm::dot(rowAxis, center);
    const float b = glm::dot(rowW, center);
    const Vector3 u(rowAxis);
    const Vector3 v(rowW);
    const float r2 = radius * radius;
    // Positive: the caller has made sure the whole sphere lies beyond the eye.
    const float quadratic = b * b - r2 * glm::dot(v, v);
    const float linear = -2.0f * (a * b - r2 * glm::dot(u, v));
    const float constant = a * a - r2 * glm::dot(u, u);
    // Rounding can push the discriminant just below zero, which would give NaN. With a = 0, b = 5,
    // radius 3 and perpendicular unit vectors u and v, the three terms are 16, 0 and -9, so the
    // root is 24 and the ratios are -0.75 and 0.75.
    const float root = std::sqrt(std::max(linear * linear - 4.0f * quadratic * constant, 0.0f));
    const float first = (-linear - root) / (2.0f * quadratic);
    const float second = (-linear + root) / (2.0f * quadratic);
    return {std::min(first, second), std::max(first, second)};
}

size_t LightTiles::TileIndex(int column, int row) const {
    return static_cast<size_t>(row) * static_cast<size_t>(columns_) + static_cast<size_t>(column);
}

uint16_t LightTiles::Mask(int column, int row) const {
    const bool inside = column >= 0 && column < columns_ && row >= 0 && row < rows_;
    return inside ? masks_[TileIndex(column, row)] : 0;
}

int LightTiles::LightCount(int column, int row) const {
    return std::popcount(Mask(column, row));
}

int LightTiles::LightAt(int column, int row, int slot) const {
    uint16_t mask = Mask(column, row);
    // Each pass drops the lowest set bit: mask 0b10100 with slot 1 loses bit 2, then returns 4. A
    // slot that is negative or past the count runs the mask down to zero.
    for (int skipped = 0; mask != 0; ++skipped) {
        if (skipped == slot) {
            return std::countr_zero(mask);
        }
        mask = static_cast<uint16_t>(mask & (mask - 1u));
    }
    return -1;
}

}  // namespace engine
