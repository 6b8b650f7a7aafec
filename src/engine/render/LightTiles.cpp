#include "engine/render/LightTiles.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace engine {

namespace {

// Clip-space w below this counts as at or behind the eye, where projecting
// means nothing: a light with every corner there is out of sight, one with
// only some may touch any pixel.
constexpr float kNearestW = 1e-4f;

}  // namespace

void LightTiles::Build(const Matrix4x4& viewProjection, int width, int height,
                       const std::vector<Reach>& lights) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    columns_ = (width + kTilePixels - 1) / kTilePixels;
    rows_ = (height + kTilePixels - 1) / kTilePixels;
    masks_.assign(static_cast<size_t>(columns_) * static_cast<size_t>(rows_), 0);
    const int count = std::min(static_cast<int>(lights.size()), kMaxLights);
    for (int index = 0; index < count; ++index) {
        const TileRange range =
            Cover(viewProjection, width, height, lights[static_cast<size_t>(index)]);
        const auto bit = static_cast<uint16_t>(1u << index);
        for (int row = range.firstRow; row <= range.lastRow; ++row) {
            for (int column = range.firstColumn; column <= range.lastColumn; ++column) {
                masks_[TileIndex(column, row)] |= bit;
            }
        }
    }
}

LightTiles::TileRange LightTiles::Cover(const Matrix4x4& viewProjection, int width, int height,
                                        const Reach& light) const {
    // The screen rectangle around the eight projected corners of the box
    // around the light's sphere of reach.
    Vector2 low(1e30f);
    Vector2 high(-1e30f);
    int cornersAtTheEye = 0;
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 sign(corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f,
                           corner & 4 ? 1.0f : -1.0f);
        const Vector4 clip = viewProjection * Vector4(light.center + sign * light.radius, 1.0f);
        if (clip.w < kNearestW) {
            ++cornersAtTheEye;
            continue;
        }
        const Vector2 ndc = Vector2(clip) / clip.w;
        low = glm::min(low, ndc);
        high = glm::max(high, ndc);
    }
    if (cornersAtTheEye == 8) {
        return {};
    }
    if (cornersAtTheEye > 0) {
        return {0, columns_ - 1, 0, rows_ - 1};
    }
    if (high.x < -1.0f || high.y < -1.0f || low.x > 1.0f || low.y > 1.0f) {
        return {};
    }
    const Vector2 size(static_cast<float>(width), static_cast<float>(height));
    const Vector2 lowPixel = glm::clamp((low * 0.5f + 0.5f) * size, Vector2(0.0f), size);
    const Vector2 highPixel = glm::clamp((high * 0.5f + 0.5f) * size, Vector2(0.0f), size);
    const auto tileOf = [](float pixel, int last) {
        return std::clamp(static_cast<int>(std::floor(pixel / kTilePixels)), 0, last);
    };
    return {tileOf(lowPixel.x, columns_ - 1), tileOf(highPixel.x, columns_ - 1),
            tileOf(lowPixel.y, rows_ - 1), tileOf(highPixel.y, rows_ - 1)};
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
    for (int skipped = 0; mask != 0; ++skipped) {
        if (skipped == slot) {
            return std::countr_zero(mask);
        }
        mask = static_cast<uint16_t>(mask & (mask - 1u));
    }
    return -1;
}

}  // namespace engine
