#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

#include <string>
#include <vector>

namespace engine {

class Font;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

struct TextSettings {
    int pixelSize = 14;
    // The box the text is laid out in, in pixels.
    Vector2 extents{0.0f};
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1.0f;
};

struct PlacedGlyph {
    // In pixels, from the box's bottom-left corner.
    Rect position;
    Rect uv;
};

struct TextLayoutResult {
    std::vector<PlacedGlyph> glyphs;
    int lineCount = 0;
    // The widest line and the height of all lines, in pixels.
    Vector2 size{0.0f};
    // Every line is shown and none is wider than the box.
    bool fits = true;
};

// Breaks text into lines (at spaces when it wraps, inside a word only when the
// word alone is too wide), drops the lines below the box when truncating, and
// places each character's glyph by the alignment.
class TextLayout {
public:
    static TextLayoutResult Lay(Font& font, const std::u32string& text,
                                const TextSettings& settings);
    // The largest pixel size between the limits at which the text fits; the
    // smallest when none does.
    static int BestFitSize(Font& font, const std::u32string& text, TextSettings settings,
                           int minimumSize, int maximumSize);
};

}  // namespace engine
