/*
 * Draws the element's area as one quad showing texture's uvRect part.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/UiGeometry.h"

namespace engine {

void RawImage::Populate(UiGeometry& geometry, const GraphicDrawContext& context) const {
    geometry.AddQuad(context.area, uvRect, context.color);
}

}  // namespace engine
