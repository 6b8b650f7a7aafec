#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

#include <memory>

namespace engine {

enum class ImageType {
    // The sprite stretched over the rectangle.
    Simple,
    // Corners kept at their size, edges and centre stretched.
    Sliced,
    // Only the fill amount of the sprite shown, growing from the fill origin.
    Filled,
};

enum class FillMethod { Horizontal, Vertical, Radial360 };

// The origins of each fill method.
enum class FillOrigin {
    // Horizontal fills grow from the left or the right edge.
    Left = 0,
    Right = 1,
    // Vertical fills grow from the bottom or the top edge.
    Bottom = 0,
    Top = 1,
    // Radial fills start at the bottom, right, top or left of the centre.
    RadialBottom = 0,
    RadialRight = 1,
    RadialTop = 2,
    RadialLeft = 3,
};

// A sprite, or a plain colour without one, drawn over the element's rectangle.
class Image : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Left;
    bool fillClockwise = true;
    // Sliced images without a centre draw frames only.
    bool fillCenter = true;
    // Simple images keep the sprite's proportions, fitted and centred in the rectangle.
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    // Clamped to [0, 1].
    void SetFillAmount(float amount);

protected:
    const Texture* mainTexture() const override;
    void Populate(UiGeometry& geometry, const GraphicDrawContext& context) const override;

private:
    Rect UvRect() const;
    Rect SimpleArea(const Rect& area) const;
    void PopulateSliced(UiGeometry& geometry, const GraphicDrawContext& context) const;
    void PopulateLinearFill(UiGeometry& geometry, const GraphicDrawContext& context) const;
    void PopulateRadialFill(UiGeometry& geometry, const GraphicDrawContext& context) const;

    float fillAmount_ = 1.0f;
};

}  // namespace engine
