#include "engine/ui/CanvasScaler.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::ComputeScaleFactor(Vector2 screenSize) const {
    if (scaleMode == CanvasScaleMode::ConstantPixelSize) {
        return std::max(scaleFactor, 1e-4f);
    }
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) {
        return 1.0f;
    }
    // Blending in log space makes a screen twice as wide and half as tall
    // come out at scale 1 for a match of 0.5, as it should.
    const float logWidth = std::log2(std::max(screenSize.x, 1.0f) / referenceResolution.x);
    const float logHeight = std::log2(std::max(screenSize.y, 1.0f) / referenceResolution.y);
    const float match = Mathf::Clamp01(matchWidthOrHeight);
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

}  // namespace engine
