#pragma once

#include "engine/math/Color.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp };

// An RGBA8 picture with its sampler state. Rows run from the bottom up, as
// texture coordinates do (v = 0 is the first row). The renderer uploads it
// again, with mipmaps when asked, whenever its version changes.
class Texture {
public:
    Texture(int width, int height, bool mipmaps = true);
    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    uint64_t id() const { return id_; }
    uint64_t version() const { return version_; }
    int width() const { return width_; }
    int height() const { return height_; }
    bool mipmaps() const { return mipmaps_; }

    FilterMode filterMode = FilterMode::Trilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;
    // 1 is off; the renderer clamps it to what the GPU offers.
    int anisoLevel = 1;

    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 color);
    // Exactly width * height colours, bottom row first; other sizes are refused.
    bool SetPixels(std::vector<Color32> pixels);
    const std::vector<Color32>& pixels() const { return pixels_; }
    // Marks the pixels as changed after SetPixel calls.
    void Apply() { ++version_; }

    // Render textures are drawn into by cameras rather than filled by code.
    virtual bool isRenderTarget() const { return false; }

private:
    uint64_t id_;
    uint64_t version_ = 1;
    int width_;
    int height_;
    bool mipmaps_;
    std::vector<Color32> pixels_;
};

// A texture that a camera renders into (a minimap, a photo); materials sample it
// like any other texture.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height) : Texture(width, height, false) {}
    bool isRenderTarget() const override { return true; }
};

}  // namespace engine
