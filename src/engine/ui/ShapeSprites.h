#pragma once

#include "engine/ui/Sprite.h"

#include <functional>
#include <memory>

namespace engine {

enum class IconShape { Check, Cross, Plus, Minus, ArrowLeft, ArrowRight, Pause };

// Sprites drawn in code, white with smooth edges so an image's colour tints
// them: the panels, buttons, knobs and icons of the interface need no files.
class ShapeSprites {
public:
    // A rounded rectangle sliced so the corners keep their radius at any size.
    static std::shared_ptr<Sprite> RoundedRectangle(int cornerRadius);
    static std::shared_ptr<Sprite> Circle(int diameter);
    static std::shared_ptr<Sprite> Ring(int diameter, int thickness);
    static std::shared_ptr<Sprite> Icon(IconShape shape, int size);

    // A square or rectangular sprite whose alpha is the coverage of the shape
    // given by its signed distance in pixels (negative inside) at each pixel centre.
    static std::shared_ptr<Sprite> FromDistance(int width, int height, Vector4 border,
                                                const std::function<float(Vector2)>& distance);
};

}  // namespace engine
