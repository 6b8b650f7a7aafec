/*
 * Turns a string into glyph quads. Populate asks LayoutIn for a layout, which lays the text out
 * again through Lay only when an input differs from the cached ones, and adds one quad for each
 * placed glyph. Lay works in screen pixels, while sizes on the element are in canvas units, so
 * values are multiplied by pixelsPerUnit on the way in and divided on the way out.
 */
#include "engine/ui/Text.h"

#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/Utf8.h"

#include <cmath>

namespace engine {

Text::Text() : font(Font::Default()) {}

const Texture* Text::mainTexture() const {
    return font ? &font->atlas() : nullptr;
}

TextLayoutResult Text::Layout(float pixelsPerUnit) const {
    const RectTransform* area = rectTransform();
    // Without a rectangle the text is laid out in an empty box.
    return LayoutIn(area ? area->rect().size() : Vector2(0.0f), pixelsPerUnit);
}

// The reference points into the cache, and a later call with other inputs overwrites what it
// shows.
const TextLayoutResult& Text::LayoutIn(Vector2 size, float pixelsPerUnit) const {
    // Filled by position, so the order must match the fields of LayoutInputs.
    LayoutInputs inputs{text,
                        font,
                        fontSize,
                        alignment,
                        horizontalOverflow,
                        verticalOverflow,
                        lineSpacing,
                        resizeTextForBestFit,
                        resizeTextMinSize,
                        resizeTextMaxSize,
                        size,
                        pixelsPerUnit,
                        Font::atlasRestarts()};
    if (!cached_ || !(inputs == cachedInputs_)) {
        // Kept with the count from before laying out: a layout that filled the atlas and
        // started it over holds stale glyphs and is made again on the next call.
        cachedLayout_ = Lay(size, pixelsPerUnit);
        cachedInputs_ = std::move(inputs);
        cached_ = true;
    }
    return cachedLayout_;
}

TextLayoutResult Text::Lay(Vector2 size, float pixelsPerUnit) const {
    if (!font || text.empty()) {
        // An empty result has no glyphs and no lines, and counts as fitting.
        return {};
    }
    const std::u32string codePoints = Utf8::Decode(text);
    TextSettings settings;
    settings.extents = size * pixelsPerUnit;
    settings.alignment = alignment;
    settings.horizontalOverflow = horizontalOverflow;
    settings.verticalOverflow = verticalOverflow;
    settings.lineSpacing = lineSpacing;
    auto toPixels = [pixelsPerUnit](int units) {
        // Rounded to whole pixels: size 14 at 1.25 pixels per unit is 17.5 and becomes 18.
        return static_cast<int>(std::lround(static_cast<float>(units) * pixelsPerUnit));
    };
    // The best fit lays the text out with these settings, so the others must be filled in first.
    settings.pixelSize = resizeTextForBestFit ? TextLayout::BestFitSize(*font, codePoints, settings,
                                                                        toPixels(resizeTextMinSize),
                                                                        toPixels(resizeTextMaxSize))
                                              : toPixels(fontSize);
    return TextLayout::Lay(*font, codePoints, settings);
}

void Text::Populate(UiGeometry& geometry, const GraphicDrawContext& context) const {
    const float pixelsPerUnit = context.pixelsPerUnit;
    const TextLayoutResult& layout = LayoutIn(context.area.size(), pixelsPerUnit);
    for (const PlacedGlyph& glyph : layout.glyphs) {
        // At 1.5 pixels per unit, a glyph 30 pixels into the box lands 20 units from the area's
        // left edge.
        const Rect placed{context.area.x + glyph.position.x / pixelsPerUnit,
                          context.area.y + glyph.position.y / pixelsPerUnit,
                          glyph.position.width / pixelsPerUnit,
                          glyph.position.height / pixelsPerUnit};
        geometry.AddQuad(placed, glyph.uv, context.color);
    }
}

}  // namespace engine
