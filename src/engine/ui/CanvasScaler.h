#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"

namespace engine {

enum class CanvasScaleMode {
    // The canvas keeps the scale factor set here whatever the screen.
    ConstantPixelSize,
    // The canvas scales so a layout made for the reference resolution fits.
    ScaleWithScreenSize,
};

// Sets its canvas's scale factor for the screen size, so layouts authored at
// 1920x1080 keep their proportions on other screens.
class CanvasScaler : public Behaviour {
public:
    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1920.0f, 1080.0f};
    // 0 matches the width, 1 the height, values between blend the two
    // logarithmically; the game matches the height.
    float matchWidthOrHeight = 1.0f;
    // Used as is in ConstantPixelSize mode; the game's interface-size setting.
    float scaleFactor = 1.0f;

    float ComputeScaleFactor(Vector2 screenSize) const;
};

}  // namespace engine
