#pragma once

#include "engine/math/Vector.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// Which point and spot lights can reach each square tile of a camera's
// picture, so that a pixel loops over the few lights of its own tile instead
// of every light in view (a software rasterizer pays for a light on every
// pixel it shades, in reach or not). Tiles are a multiple of four pixels and
// start at the bottom-left corner, as gl_FragCoord does, so a rasterizer's
// 4x4 block of pixels always shares one tile. A tile holds one bit per light:
// a pixel reads a single texel and walks the lights by their common index,
// which a software rasterizer loads once for all its lanes instead of
// gathering a different light per pixel.
class LightTiles {
public:
    static constexpr int kTilePixels = 32;
    // One bit of a tile's mask per light.
    static constexpr int kMaxLights = 16;

    struct Reach {
        Vector3 center{0.0f};
        float radius = 0.0f;
    };

    // Lights beyond kMaxLights are left out; a light whose reach includes the
    // eye (or crosses the plane through it) lands on every tile, one wholly
    // behind that plane on none.
    void Build(const Matrix4x4& viewProjection, int width, int height,
               const std::vector<Reach>& lights);

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    // 0 outside the grid.
    int LightCount(int column, int row) const;
    // The index of the tile's light in `slot` (0 .. LightCount - 1), else -1.
    int LightAt(int column, int row, int slot) const;

    // columns() wide and rows() high, row by row from the bottom: bit i of a
    // tile's mask is set when light i can reach it.
    const std::vector<uint16_t>& masks() const { return masks_; }

private:
    struct TileRange {
        int firstColumn = 0;
        int lastColumn = -1;
        int firstRow = 0;
        int lastRow = -1;
    };

    // The tiles under the exact screen rectangle of the light's projected sphere.
    TileRange Cover(const Matrix4x4& viewProjection, int width, int height,
                    const Reach& light) const;
    // The two values of clip axis / clip w at which planes through the eye
    // touch the sphere: its extent across the picture along that axis.
    static Vector2 TangentRatios(const Vector4& rowAxis, const Vector4& rowW,
                                 const Vector4& center, float radius);
    size_t TileIndex(int column, int row) const;
    // 0 outside the grid.
    uint16_t Mask(int column, int row) const;

    int columns_ = 0;
    int rows_ = 0;
    std::vector<uint16_t> masks_;
};

}  // namespace engine
