#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

#include <cstdint>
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
    // Everything a layout depends on: a layout made from equal inputs is the same.
    struct LayoutInputs {
        std::string text;
        // Held, so a cached font's address cannot come back as another font.
        std::shared_ptr<Font> font;
        int fontSize = 0;
        TextAnchor alignment = TextAnchor::UpperLeft;
        HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
        VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
        float lineSpacing = 0.0f;
        bool resizeTextForBestFit = false;
        int resizeTextMinSize = 0;
        int resizeTextMaxSize = 0;
        Vector2 size{0.0f};
        float pixelsPerUnit = 0.0f;
        // Glyphs placed before an atlas restart point at places that are gone.
        uint64_t atlasRestarts = 0;

        friend bool operator==(const LayoutInputs&, const LayoutInputs&) = default;
    };

    // The layout for the current settings, made again only when an input changed, so a
    // label that keeps its text is not laid out every frame.
    const TextLayoutResult& LayoutIn(Vector2 size, float pixelsPerUnit) const;
    TextLayoutResult Lay(Vector2 size, float pixelsPerUnit) const;

    mutable LayoutInputs cachedInputs_;
    mutable TextLayoutResult cachedLayout_;
    mutable bool cached_ = false;
};

}  // namespace engine
