#pragma once

#include "engine/ui/Graphic.h"

#include <memory>

namespace engine {

// Any texture (a camera's render texture, a loaded photo) over the element's
// rectangle, showing the part of it given by the uv rectangle.
class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

protected:
    const Texture* mainTexture() const override { return texture.get(); }
    void Populate(UiGeometry& geometry, const GraphicDrawContext& context) const override;
};

}  // namespace engine
