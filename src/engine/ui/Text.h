#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

#include <memory>
#include <string>

namespace engine {

class Font;

// A string in UTF-8 drawn in the element's rectangle. Glyphs are rasterised
// at the size they appear on the screen, so text stays sharp at any canvas scale.
class Text : public Graphic {
public:
    Text();

    std::string text;
    // DejaVu Sans unless another font is set.
    std::shared_ptr<Font> font;
    // In canvas units: the height of the font's em square.
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1.0f;
    // Shrinks or grows the size between the limits to the largest that fits.
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    // The layout as it would be drawn at a screen scale (pixels per canvas unit).
    TextLayoutResult Layout(float pixelsPerUnit = 1.0f) const;

protected:
    const Texture* mainTexture() const override;
    void Populate(UiGeometry& geometry, const GraphicDrawContext& context) const override;

private:
    TextLayoutResult LayoutIn(Vector2 size, float pixelsPerUnit) const;
};

}  // namespace engine
