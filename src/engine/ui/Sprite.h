#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

#include <memory>

namespace engine {

class Texture;

// A picture cut from a texture for images: its rectangle in the texture's
// pixels, the pivot as a fraction of that rectangle, and the border (left,
// bottom, right, top, in pixels) that sliced images keep unstretched.
class Sprite {
public:
    // One canvas unit per sprite pixel at this density.
    static constexpr float kReferencePixelsPerUnit = 100.0f;

    // The whole texture, pivot in the centre, no border. Null for a null texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture);
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect,
                                          Vector2 pivot, Vector4 border);

    const Texture* texture() const { return texture_.get(); }
    Rect rect() const { return rect_; }
    Vector2 pivot() const { return pivot_; }
    Vector4 border() const { return border_; }
    // The rectangle in texture coordinates.
    Rect uvRect() const;

    float pixelsPerUnit = kReferencePixelsPerUnit;

private:
    std::shared_ptr<Texture> texture_;
    Rect rect_;
    Vector2 pivot_{0.5f, 0.5f};
    Vector4 border_{0.0f};
};

}  // namespace engine
