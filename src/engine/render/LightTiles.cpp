#include "engine/render/LightTiles.h"

#include <algorithm>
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
    texels_.assign(static_cast<size_t>(columns_) * static_cast<size_t>(rows_) * kTexelsPerTile, 0);
    const int count = std::min(static_cast<int>(lights.size()), kMaxLights);
    for (int index = 0; index < count; ++index) {
        const TileRange range =
            Cover(viewProjection, width, height, lights[static_cast<size_t>(index)]);
        for (int row = range.firstRow; row <= range.lastRow; ++row) {
            for (int column = range.firstColumn; column <= range.lastColumn; ++column) {
                uint8_t& tileCount = Texel(column, row, 0);
                Texel(column, row, 1 + tileCount) = static_cast<uint8_t>(index);
                ++tileCount;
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

size_t LightTiles::TexelIndex(int column, int row, int slot) const {
    const size_t line = static_cast<size_t>(row) * kTexelsPerTile + static_cast<size_t>(slot);
    return line * static_cast<size_t>(columns_) + static_cast<size_t>(column);
}

uint8_t& LightTiles::Texel(int column, int row, int slot) {
    return texels_[TexelIndex(column, row, slot)];
}

bool LightTiles::Contains(int column, int row) const {
    return column >= 0 && column < columns_ && row >= 0 && row < rows_;
}

int LightTiles::LightCount(int column, int row) const {
    return Contains(column, row) ? texels_[TexelIndex(column, row, 0)] : 0;
}

int LightTiles::LightAt(int column, int row, int slot) const {
    if (slot < 0 || slot >= LightCount(column, row)) {
        return -1;
    }
    return texels_[TexelIndex(column, row, 1 + slot)];
}

}  // namespace engine
