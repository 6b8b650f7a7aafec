/*
 * Recomputes the canvas scale every frame from the current screen height: 720 pixels against a
 * base of 1080 give about 0.667.
 */
#include "game/shell/CanvasScalerAdjuster.h"

#include "engine/render/RenderWorld.h"
#include "engine/ui/CanvasScaler.h"

namespace game {

void CanvasScalerAdjuster::Awake() {
    engine::Behaviour::Awake();
    if (!canvasScaler) {
        canvasScaler = GetComponent<engine::CanvasScaler>();
    }
}

void CanvasScalerAdjuster::Update() {
    engine::CanvasScaler* scaler = canvasScaler.get();
    // The negated comparison also refuses a NaN base height, which a plain test for zero or less
    // would let through.
    if (scaler == nullptr || scaler->scaleMode != engine::CanvasScaleMode::ConstantPixelSize ||
        !(baseScreenHeight > 0.0f)) {
        return;
    }
    scaler->scaleFactor =
        static_cast<float>(engine::RenderWorld::Get().screenHeight()) / baseScreenHeight;
}

}  // namespace game
