#pragma once

#include <cstdint>
#include <vector>

namespace game {

// The painted layers of a terrain: a square alphamap of `resolution` cells a
// side over `width` (x) by `length` (z) metres, with one weight per layer and
// cell, stored at ((x * resolution) + z) * layerCount + layer.
struct TerrainData {
    float width = 0.0f;
    float length = 0.0f;
    int resolution = 0;
    int layerCount = 0;
    std::vector<float> weights;

    // 0 for a cell or layer the weights do not cover.
    float Weight(int x, int z, int layer) const {
        const int64_t index =
            (static_cast<int64_t>(x) * resolution + z) * layerCount + static_cast<int64_t>(layer);
        if (x < 0 || z < 0 || layer < 0 || x >= resolution || z >= resolution ||
            layer >= layerCount || index >= static_cast<int64_t>(weights.size())) {
            return 0.0f;
        }
        return weights[static_cast<size_t>(index)];
    }
};

}  // namespace game
