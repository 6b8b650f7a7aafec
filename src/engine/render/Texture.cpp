/*
 * Stores a picture in memory as one row-major array, with a version that tells the renderer when
 * to upload. SetPixels replaces the array and raises the version itself, while SetPixel leaves it
 * alone until Apply is called.
 */
#include "engine/render/Texture.h"

#include "engine/core/Log.h"
#include "engine/render/RenderResourceId.h"

#include <algorithm>

namespace engine {

// The array is sized from the clamped members, which are declared before it and so are set first.
Texture::Texture(int width, int height, bool mipmaps)
    : id_(NextRenderResourceId()),
      width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      mipmaps_(mipmaps),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), Color32{}) {
    if (width < 1 || height < 1) {
        Log::Error("Texture: size {}x{} is not a picture; made 1x1 instead", width, height);
    }
}

// Reads outside the picture give the nearest edge pixel, whereas SetPixel ignores such writes.
Color32 Texture::GetPixel(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

void Texture::SetPixel(int x, int y, Color32 color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    // In a texture 4 wide, (1, 2) is index 2 * 4 + 1 = 9.
    pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = color;
}

bool Texture::SetPixels(std::vector<Color32> pixels) {
    if (pixels.size() != pixels_.size()) {
        Log::Error("Texture: {} pixels given for a {}x{} texture", pixels.size(), width_, height_);
        return false;
    }
    pixels_ = std::move(pixels);
    Apply();
    return true;
}

}  // namespace engine
