/*
 * Splits text into lines, decides how many of them show, and places their glyphs in a box whose y
 * grows upwards from the bottom. LineBreaker yields ranges of the text with their widths, and Lay
 * turns these into positions using the font's metrics, kerning and the alignment. BestFitSize runs
 * Lay at several sizes and uses its fits flag to search for the largest that works. Breaking and
 * placing both add kerning between neighbours on a line, and must agree for the measured widths to
 * hold.
 */
#include "engine/ui/TextLayout.h"

#include "engine/ui/Font.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A range of the text from begin up to but not including end, with its width in pixels less
// trailing spaces.
struct Line {
    size_t begin = 0;
    size_t end = 0;
    float width = 0.0f;
};

// Absorbs rounding in summed advances, so text exactly as wide or tall as the box still fits.
constexpr float kFitTolerance = 0.01f;

// Holds references, so the font, text and settings must outlive it.
class LineBreaker {
public:
    LineBreaker(Font& font, const std::u32string& text, const TextSettings& settings)
        : font_(font), text_(text), settings_(settings) {}

    std::vector<Line> Break() {
        std::vector<Line> lines;
        size_t paragraph = 0;
        // Reaching the size itself lets an empty text, or one that ends in a newline, give a last
        // empty line: "a\n" makes two.
        while (paragraph <= text_.size()) {
            size_t end = text_.find(U'\n', paragraph);
            if (end == std::u32string::npos) {
                end = text_.size();
            }
            BreakParagraph(paragraph, end, lines);
            paragraph = end + 1;
        }
        return lines;
    }

private:
    // The first character of a line has no neighbour to kern against, so its advance depends on
    // where the line begins.
    float Advance(size_t i, size_t lineBegin) {
        float advance = font_.GetGlyph(text_[i], settings_.pixelSize).advance;
        if (i > lineBegin) {
            advance += font_.Kerning(text_[i - 1], text_[i], settings_.pixelSize);
        }
        return advance;
    }

    // The width up to the last visible character: trailing spaces do not count.
    float Measure(size_t begin, size_t end) {
        while (end > begin && text_[end - 1] == U' ') {
            --end;
        }
        float width = 0.0f;
        for (size_t i = begin; i < end; ++i) {
            width += Advance(i, begin);
        }
        return width;
    }

    void BreakParagraph(size_t begin, size_t end, std::vector<Line>& lines) {
        const bool wrap = settings_.horizontalOverflow == HorizontalWrapMode::Wrap;
        size_t start = begin;
        // The body runs at least once, so an empty paragraph still takes up a line.
        do {
            float pen = 0.0f;
            size_t lastSpace = std::u32string::npos;
            size_t i = start;
            for (; i < end; ++i) {
                const float advance = Advance(i, start);
                // The first character is taken however narrow the box, or the loop would not
                // advance. Spaces may run past the edge, as they are left out of the width.
                if (wrap && i > start && text_[i] != U' ' &&
                    pen + advance > settings_.extents.x + kFitTolerance) {
                    break;
                }
                if (text_[i] == U' ') {
                    lastSpace = i;
                }
                pen += advance;
            }
            size_t stop = i;
            // Goes back to the last space, if there is one after the start. In "one two three",
            // overflowing at the "h" ends the line after "two", and the next begins at the "t" of
            // "three".
            if (i < end && lastSpace != std::u32string::npos && lastSpace > start) {
                stop = lastSpace;
            }
            lines.push_back({start, stop, Measure(start, stop)});
            start = stop;
            while (start < end && text_[start] == U' ') {
                ++start;
            }
        } while (start < end);
    }

    Font& font_;
    const std::u32string& text_;
    const TextSettings& settings_;
};

// The anchors are declared in rows of three, so the remainder is the column and the quotient in
// BlockTop the row: MiddleRight is 5, giving 2 for right and 1 for middle. Reordering TextAnchor
// breaks both.
float AlignX(TextAnchor anchor, float boxWidth, float lineWidth) {
    switch (static_cast<int>(anchor) % 3) {
        case 1:
            return (boxWidth - lineWidth) * 0.5f;
        case 2:
            return boxWidth - lineWidth;
        default:
            return 0.0f;
    }
}

// The height of the block's top above the bottom of the box. For a box of 100 and a block of 40 it
// is 100 for upper, 70 for middle and 40 for lower.
float BlockTop(TextAnchor anchor, float boxHeight, float blockHeight) {
    switch (static_cast<int>(anchor) / 3) {
        case 1:
            return (boxHeight + blockHeight) * 0.5f;
        case 2:
            return blockHeight;
        default:
            return boxHeight;
    }
}

}  // namespace

TextLayoutResult TextLayout::Lay(Font& font, const std::u32string& text,
                                 const TextSettings& settings) {
    TextLayoutResult result;
    const std::vector<Line> lines = LineBreaker(font, text, settings).Break();
    const int size = std::max(settings.pixelSize, 1);
    const float lineHeight = font.LineHeight(size) * settings.lineSpacing;
    const float firstLine = font.Ascent(size) - font.Descent(size);

    size_t shown = lines.size();
    // With a first line of 20, later lines of 24 and a box of 70, the lines end at 20, 44 and 68,
    // so three show.
    if (settings.verticalOverflow == VerticalWrapMode::Truncate) {
        shown = 0;
        while (shown < lines.size() && firstLine + lineHeight * static_cast<float>(shown) <=
                                           settings.extents.y + kFitTolerance) {
            ++shown;
        }
    }
    result.lineCount = static_cast<int>(shown);
    result.fits = shown == lines.size();
    // All lines count here, even those cut off, so size tells what the whole text needs. A word
    // split to fit the width still counts as fitting.
    for (const Line& line : lines) {
        result.size.x = std::max(result.size.x, line.width);
        result.fits = result.fits && line.width <= settings.extents.x + kFitTolerance;
    }
    result.size.y = lines.empty() ? 0.0f : firstLine + lineHeight * (lines.size() - 1);

    // Only the shown lines are aligned, so a truncated text is centred by what is visible.
    const float blockHeight =
        shown == 0 ? 0.0f : firstLine + lineHeight * static_cast<float>(shown - 1);
    const float top = BlockTop(settings.alignment, settings.extents.y, blockHeight);
    for (size_t row = 0; row < shown; ++row) {
        const Line& line = lines[row];
        // Whole pixels keep the glyphs as sharp as they were rasterised.
        const float baseline =
            std::round(top - font.Ascent(size) - lineHeight * static_cast<float>(row));
        float pen = std::round(AlignX(settings.alignment, settings.extents.x, line.width));
        for (size_t i = line.begin; i < line.end; ++i) {
            if (i > line.begin) {
                pen += font.Kerning(text[i - 1], text[i], size);
            }
            const Glyph glyph = font.GetGlyph(text[i], size);
            // Glyphs without an area, such as spaces, just move the pen.
            if (glyph.bounds.width > 0.0f && glyph.bounds.height > 0.0f) {
                result.glyphs.push_back(
                    {Rect{std::round(pen) + glyph.bounds.x, baseline + glyph.bounds.y,
                          glyph.bounds.width, glyph.bounds.height},
                     glyph.uv});
            }
            // The pen keeps its fraction and only the drawn position is rounded, so errors do not
            // add up along the line.
            pen += glyph.advance;
        }
    }
    return result;
}

int TextLayout::BestFitSize(Font& font, const std::u32string& text, TextSettings settings,
                            int minimumSize, int maximumSize) {
    int low = std::max(minimumSize, 1);
    // A maximum below the minimum leaves the minimum as the one candidate.
    int high = std::max(maximumSize, low);
    settings.pixelSize = low;
    if (!Lay(font, text, settings).fits) {
        return low;
    }
    // Fitting only gets harder as the size grows, so the largest fit can be bisected.
    while (low < high) {
        // Rounded up, so that low moves on each fit: between 10 and 11 it tries 11, whereas 10
        // would repeat forever. Low is a size known to fit throughout.
        const int middle = (low + high + 1) / 2;
        settings.pixelSize = middle;
        if (Lay(font, text, settings).fits) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return low;
}

}  // namespace engine
