/*
 * Loads a TrueType file, then turns characters into bitmaps packed in rows, called shelves, of one
 * atlas texture. GetGlyph drives the work: it looks in the cache, and on a miss measures the
 * glyph, reserves a place, rasterises, copies the pixels and uploads them. When no place is left
 * the cache, the shelves and the pixels are reset together, and a counter shared by all fonts goes
 * up so that callers can tell older texture coordinates no longer hold. Fonts are made through
 * Load, which fills the face that every metric call reads.
 */
#include "engine/ui/Font.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

// stb_truetype is compiled here, once, with its functions kept private to this file.
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

#ifndef EMPINA_DEFAULT_FONT
#define EMPINA_DEFAULT_FONT "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
#endif

namespace engine {

namespace {

// Empty texels kept around each bitmap, so bilinear filtering at a glyph's edge blends with
// transparent texels and not with its neighbour.
constexpr int kPadding = 1;

// Size in the upper 32 bits, code point in the lower: U+0041 at 16 px gives 0x1000000041, so the
// same character at two sizes never shares an entry.
uint64_t GlyphKey(char32_t codePoint, int pixelSize) {
    return (static_cast<uint64_t>(pixelSize) << 32) | codePoint;
}

}  // namespace

// The stb info keeps a pointer into the font data, so bytes must stay unchanged for as long as
// info is used.
struct Font::Face {
    std::vector<unsigned char> bytes;
    stbtt_fontinfo info{};
    int ascent = 0;
    int descent = 0;
    int lineGap = 0;

    float Scale(int pixelSize) const {
        return stbtt_ScaleForMappingEmToPixels(&info, static_cast<float>(pixelSize));
    }
};

Font::Font() : face_(std::make_unique<Face>()) {
    atlas_.filterMode = FilterMode::Bilinear;
    atlas_.wrapMode = TextureWrapMode::Clamp;
    Clear();
}

// Defaulted here because the unique_ptr can only delete Face where that type is complete.
Font::~Font() = default;

// The static is initialised once, so a failed load is remembered too and later calls return null
// without another try.
std::shared_ptr<Font> Font::Default() {
    static const std::shared_ptr<Font> font = Load(EMPINA_DEFAULT_FONT);
    return font;
}

std::shared_ptr<Font> Font::Load(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        Log::Error("Font '{}' cannot be read", file.string());
        return nullptr;
    }
    std::shared_ptr<Font> font(new Font());
    Face& face = *font->face_;
    face.bytes.assign(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    // An empty file is sorted out first, so stb never reads from an empty buffer.
    const int offset = face.bytes.empty() ? -1 : stbtt_GetFontOffsetForIndex(face.bytes.data(), 0);
    if (offset < 0 || stbtt_InitFont(&face.info, face.bytes.data(), offset) == 0) {
        Log::Error("Font '{}' is not a TrueType font", file.string());
        return nullptr;
    }
    stbtt_GetFontVMetrics(&face.info, &face.ascent, &face.descent, &face.lineGap);
    return font;
}

// Invalidates every Glyph reference handed out before. The texels become white with zero alpha, so
// filtered glyph edges fade out without darkening.
void Font::Clear() {
    glyphs_.clear();
    shelfX_ = kPadding;
    shelfY_ = kPadding;
    shelfHeight_ = 0;
    atlas_.SetPixels(std::vector<Color32>(static_cast<size_t>(kAtlasSize) * kAtlasSize,
                                          Color32{255, 255, 255, 0}));
}

// Places bitmaps left to right and opens a new shelf above the tallest one so far. With shelfX_ at
// 1000, a width of 30 would need 1031 texels, so it wraps; if that shelf began at 1 and its
// tallest glyph is 20, the next begins at 22. On failure x and y are left untouched.
bool Font::Reserve(int width, int height, int& x, int& y) {
    if (width + 2 * kPadding > kAtlasSize || height + 2 * kPadding > kAtlasSize) {
        return false;
    }
    if (shelfX_ + width + kPadding > kAtlasSize) {
        shelfX_ = kPadding;
        shelfY_ += shelfHeight_ + kPadding;
        shelfHeight_ = 0;
    }
    if (shelfY_ + height + kPadding > kAtlasSize) {
        return false;
    }
    x = shelfX_;
    y = shelfY_;
    shelfX_ += width + kPadding;
    shelfHeight_ = std::max(shelfHeight_, height);
    return true;
}

const Glyph& Font::GetGlyph(char32_t codePoint, int pixelSize) {
    pixelSize = std::max(pixelSize, 1);
    const uint64_t key = GlyphKey(codePoint, pixelSize);
    // Returned references survive later insertions, since unordered_map never moves its elements,
    // but not a Clear.
    if (auto found = glyphs_.find(key); found != glyphs_.end()) {
        return found->second;
    }
    const float scale = face_->Scale(pixelSize);
    const int index = stbtt_FindGlyphIndex(&face_->info, static_cast<int>(codePoint));
    int advance = 0;
    int bearing = 0;
    stbtt_GetGlyphHMetrics(&face_->info, index, &advance, &bearing);
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    stbtt_GetGlyphBitmapBox(&face_->info, index, scale, scale, &x0, &y0, &x1, &y1);
    const int width = x1 - x0;
    const int height = y1 - y0;

    Glyph glyph;
    glyph.advance = static_cast<float>(advance) * scale;
    // stb's y runs down, so the box is negated and its ends swapped: y0 = -12 and y1 = 3 become -3
    // to 12.
    glyph.bounds = Rect::MinMaxRect(static_cast<float>(x0), static_cast<float>(-y1),
                                    static_cast<float>(x1), static_cast<float>(-y0));
    int atlasX = 0;
    int atlasY = 0;
    // Characters without ink, such as a space, take no atlas room and are cached for their advance
    // alone.
    if (width > 0 && height > 0) {
        if (!Reserve(width, height, atlasX, atlasY)) {
            Log::Warning("Font atlas is full at {} glyphs; starting it over", glyphs_.size());
            Clear();
            ++atlasRestarts_;
            // A second failure, on an empty atlas, means the glyph is simply too big. It is cached
            // with empty bounds but keeps its advance.
            if (!Reserve(width, height, atlasX, atlasY)) {
                Log::Error("Glyph U+{:04X} at {} px does not fit the font atlas",
                           static_cast<uint32_t>(codePoint), pixelSize);
                glyph.bounds = Rect{};
                return glyphs_[key] = glyph;
            }
        }
        std::vector<unsigned char> coverage(static_cast<size_t>(width) * height);
        stbtt_MakeGlyphBitmap(&face_->info, coverage.data(), width, height, width, scale, scale,
                              index);
        // stb writes rows from the top; the atlas's rows run from the bottom.
        for (int row = 0; row < height; ++row) {
            for (int column = 0; column < width; ++column) {
                const unsigned char alpha =
                    coverage[static_cast<size_t>(height - 1 - row) * width + column];
                atlas_.SetPixel(atlasX + column, atlasY + row, Color32{255, 255, 255, alpha});
            }
        }
        atlas_.Apply();
        constexpr float kSize = static_cast<float>(kAtlasSize);
        glyph.uv = Rect{static_cast<float>(atlasX) / kSize, static_cast<float>(atlasY) / kSize,
                        static_cast<float>(width) / kSize, static_cast<float>(height) / kSize};
    }
    return glyphs_[key] = glyph;
}

float Font::Kerning(char32_t left, char32_t right, int pixelSize) const {
    return static_cast<float>(stbtt_GetCodepointKernAdvance(&face_->info, static_cast<int>(left),
                                                            static_cast<int>(right))) *
           face_->Scale(pixelSize);
}

// Index 0 is the missing-glyph box in TrueType fonts.
bool Font::HasCharacter(char32_t codePoint) const {
    return stbtt_FindGlyphIndex(&face_->info, static_cast<int>(codePoint)) != 0;
}

float Font::Ascent(int pixelSize) const {
    return static_cast<float>(face_->ascent) * face_->Scale(pixelSize);
}

float Font::Descent(int pixelSize) const {
    return static_cast<float>(face_->descent) * face_->Scale(pixelSize);
}

// Descent is normally negative, so subtracting it adds the depth below the baseline: 1900, -500
// and no gap in a 2048-unit em give 18.75 at 16 px.
float Font::LineHeight(int pixelSize) const {
    return static_cast<float>(face_->ascent - face_->descent + face_->lineGap) *
           face_->Scale(pixelSize);
}

}  // namespace engine
