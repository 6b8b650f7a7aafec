#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// Decoded pixels: 8-bit red, green, blue and alpha, rows from the top of the picture down, each
// row width * 4 bytes with no padding.
struct Image {
    static constexpr int kChannels = 4;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    // Sides positive and pixels exactly width * height * 4 bytes.
    bool HasConsistentSize() const {
        return width > 0 && height > 0 &&
               pixels.size() ==
                   static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * kChannels;
    }
};

}  // namespace engine
