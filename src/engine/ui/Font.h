#pragma once

#include "engine/math/Rect.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

// One character rasterised at one pixel size. Metrics are in pixels, y up
// from the baseline.
struct Glyph {
    // The bitmap's rectangle relative to the pen on the baseline.
    Rect bounds;
    // Where the bitmap lies in the atlas, in texture coordinates.
    Rect uv;
    float advance = 0.0f;
};

// A TrueType font rasterised through stb_truetype into one glyph atlas
// texture (white, coverage in alpha), each character at each pixel size on
// first use. The atlas starts over when it fills up.
class Font {
public:
    static constexpr int kAtlasSize = 1024;

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // DejaVu Sans, loaded once; null (logged) when the font file is missing.
    static std::shared_ptr<Font> Default();
    // Null (logged) when the file cannot be read or is no TrueType font.
    static std::shared_ptr<Font> Load(const std::filesystem::path& file);

    const Texture& atlas() const { return atlas_; }
    // How many times any font's atlas has started over in this process: a
    // frame whose triangles were built across a restart is built again.
    static uint64_t atlasRestarts() { return atlasRestarts_; }
    // Characters the font lacks come out as its missing-glyph box.
    const Glyph& GetGlyph(char32_t codePoint, int pixelSize);
    float Kerning(char32_t left, char32_t right, int pixelSize) const;
    bool HasCharacter(char32_t codePoint) const;

    // Vertical metrics at a pixel size (the em square's height).
    float Ascent(int pixelSize) const;
    float Descent(int pixelSize) const;
    float LineHeight(int pixelSize) const;

private:
    struct Face;

    Font();
    bool Reserve(int width, int height, int& x, int& y);
    void Clear();

    static inline uint64_t atlasRestarts_ = 0;

    std::unique_ptr<Face> face_;
    Texture atlas_{kAtlasSize, kAtlasSize, false};
    std::unordered_map<uint64_t, Glyph> glyphs_;
    int shelfX_ = 0;
    int shelfY_ = 0;
    int shelfHeight_ = 0;
};

}  // namespace engine
